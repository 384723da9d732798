#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Every source file says its licence in one of its first two lines (after a #! line):
# the C++ files, the CMake and shell scripts, the Makefile and the manual pages. The files
# git tracks when this is a checkout, else the same kinds outside the build folders.
set -eu
cd "$1"
tag='SPDX-License-Identifier: GPL-3.0-or-later'
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  files=$(git ls-files -- '*.cpp' '*.h' '*CMakeLists.txt' '*.cmake' '*.sh' Makefile .ci/run \
    'docs/man/*.in')
else
  files=$(find . \( -path './build*' -o -path './.git' \) -prune -o \
    \( -name '*.cpp' -o -name '*.h' -o -name CMakeLists.txt -o -name '*.cmake' -o -name '*.sh' \
       -o -path './docs/man/*.in' -o -path ./Makefile -o -path ./.ci/run \) -print)
fi
missing=0
for f in $files; do
  if ! head -n 2 "$f" | grep -qF "$tag"; then
    echo "no licence line: $f"
    missing=1
  fi
done
exit $missing
