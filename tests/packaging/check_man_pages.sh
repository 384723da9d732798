#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The manual pages as a reader meets them: every build variable filled in, no warning from
# groff, no line wider than an 80-column terminal, and for brevanto-cli the same options
# as its --help, both ways, each with the value --help names.
# Usage: check_man_pages.sh BREVANTO_CLI_OR_EMPTY PAGE.1...
set -uo pipefail
cli=$1
shift
failed=0
fail() { echo "FAIL: $*"; failed=1; }

for page in "$@"; do
  name=$(basename "$page" .1)
  if grep -n '@[A-Z_]*@' "$page"; then fail "$name: a build variable was not filled in"; fi
  warnings=$(groff -man -Tutf8 -ww -z "$page" 2>&1)
  [ -z "$warnings" ] || fail "$name: groff warns: $warnings"
  rendered=$(MANWIDTH=80 MAN_KEEP_FORMATTING= man -l "$page" 2>&1)
  width=$(printf '%s\n' "$rendered" | LC_ALL=C.UTF-8 wc -L)
  [ "$width" -le 80 ] || fail "$name: a rendered line is $width columns wide"
  grep -q '^NAME' <<<"$rendered" || fail "$name: man -l did not render a NAME section"

  if [ "$name" = brevanto-cli ] && [ -n "$cli" ]; then
    # The tags of the OPTIONS section are the lines indented by seven spaces there.
    in_page=$(printf '%s\n' "$rendered" |
      sed -n '/^OPTIONS/,/^[A-Z]/p' | grep -E '^ {7}-' | grep -oE -- '--[a-z-]+' | sort -u)
    in_help=$("$cli" --help | grep -oE -- '(^|[ ,])--[a-z-]+' | grep -oE -- '--[a-z-]+' | sort -u)
    missing=$(comm -13 <(printf '%s\n' "$in_page") <(printf '%s\n' "$in_help"))
    stale=$(comm -23 <(printf '%s\n' "$in_page") <(printf '%s\n' "$in_help"))
    [ -z "$missing" ] || fail "$name: options of --help missing from the page:" $missing
    [ -z "$stale" ] || fail "$name: options on the page that --help does not know:" $stale
    # Each option's value is named on the page as --help names it, in lower case there.
    tags=$(printf '%s\n' "$rendered" | sed -n '/^OPTIONS/,/^[A-Z]/p' | grep -E '^ {7}-')
    while read -r option value; do
      [ -n "$value" ] || continue
      value=$(printf '%s' "$value" | tr '[:upper:]' '[:lower:]')
      grep -qE -- "(^| )$option $value([^a-z]|\$)" <<<"$tags" ||
        fail "$name: the page does not give $option the value $value of --help"
    done < <("$cli" --help | sed -nE 's/^  (-[a-z], )?(--[a-z-]+)( ([^ ]+))?  .*/\2 \4/p')
  fi
done
exit $failed
