#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The layers of the libraries: every #include "folder/..." in a library folder must name a
# folder that the table below allows it. A folder missing from the table is a failure
# too, so a new library has to say where it stands. Prints each offending file and line.
set -eu
cd "$1"

# folder: the project folders its files may include (besides their own).
allowed() {
  case "$1" in
    calc | entry | pictures) echo "" ;;
    coil) echo "calc" ;;
    filter) echo "calc coil" ;;
    check) echo "calc coil filter" ;;
    tuning) echo "calc coil filter check" ;;
    commands) echo "calc entry" ;;
    views) echo "calc entry coil filter check commands tuning" ;;
    formats) echo "calc entry coil filter check commands views tuning" ;;
    charts | sheet) echo "calc entry coil filter check commands views formats pictures charts sheet tuning" ;;
    ui) echo "calc entry coil filter check commands views formats pictures charts sheet tuning" ;;
    cli) echo "calc entry coil filter check commands views formats pictures charts sheet tuning" ;;
    *) return 1 ;;
  esac
}

libraries="calc entry pictures coil filter check tuning commands views formats charts sheet ui cli"
project_folders="$libraries tests bench fuzz"
bad=0
for folder in $libraries; do
  [ -d "$folder" ] || continue
  may=$(allowed "$folder")
  # file:line:#include "x/y.h" for every quoted include with a folder.
  for hit in $(grep -rnE --include='*.cpp' --include='*.h' '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"/]+/' "$folder" |
    sed -E 's/^([^:]+:[0-9]+):.*#[[:space:]]*include[[:space:]]*"([^"/]+)\/.*/\1:\2/'); do
    target=${hit##*:}
    where=${hit%:*}
    [ "$target" = "$folder" ] && continue
    case " $project_folders " in *" $target "*) ;; *) continue ;; esac
    case " $may " in
      *" $target "*) ;;
      *)
        echo "$where: $folder/ may not include $target/ (allowed: ${may:-nothing of the project})"
        bad=1
        ;;
    esac
  done
done
# Every library folder on disk stands in the table.
for dir in */CMakeLists.txt; do
  folder=${dir%/CMakeLists.txt}
  case " $project_folders cmake packaging " in *" $folder "*) continue ;; esac
  if grep -q 'add_library' "$dir"; then
    echo "$folder/: a library folder that the table of layers does not list"
    bad=1
  fi
done
exit $bad
