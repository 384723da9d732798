#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the package for the other package tests into DIR, then again a second later into
# DIR.again: the two must be the same bytes, whatever the clock says.
# Usage: build_package.sh CPACK CPACK_CONFIG DIR
set -uo pipefail
cpack=$1 config=$2 dir=$3
rm -rf "$dir" "$dir.again"
for out in "$dir" "$dir.again"; do
  [ "$out" = "$dir" ] || sleep 1.1
  if ! "$cpack" --config "$config" -B "$out" > "$out.log" 2>&1; then
    cat "$out.log"
    exit 1
  fi
done
first=$(find "$dir" -maxdepth 1 -name '*.deb')
second=$(find "$dir.again" -maxdepth 1 -name '*.deb')
if ! cmp "$first" "$second"; then
  echo "FAIL: two builds of the package differ"
  exit 1
fi
rm -rf "$dir.again" "$dir.again.log"
