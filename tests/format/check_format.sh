#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Every C++ file of the source tree against the repository's .clang-format: the files git
# tracks when this is a checkout, else every .cpp and .h outside the build folders.
# Exit status 77 (a skipped test) when clang-format is not installed.
set -eu
cd "$1"
command -v clang-format >/dev/null 2>&1 || { echo "clang-format not found"; exit 77; }
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git ls-files -z -- '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror
else
  find . \( -path './build*' -o -path './.git' \) -prune -o \
    \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 clang-format --dry-run -Werror
fi
