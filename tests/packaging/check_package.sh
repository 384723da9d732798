#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package as apt and a desktop meet it: its name and fields, exactly the
# expected files, a dependency on the package of every Qt library the programs link,
# reproducible manual pages, metadata that agrees with the installed tree, one version
# everywhere, and installed programs that run without the build tree.
# Usage: check_package.sh DEB_DIR VERSION APP_ID BREVANTO [BREVANTO_CLI]
set -uo pipefail
dir=$1 version=$2 id=$3
shift 3
binaries=("$@")
failed=0
fail() { echo "FAIL: $*"; failed=1; }

deb=$dir/brevanto_${version}_$(dpkg --print-architecture).deb
debs=$(find "$dir" -maxdepth 1 -name '*.deb' | wc -l)
[ -f "$deb" ] && [ "$debs" = 1 ] || { echo "FAIL: expected only $deb, found:"; ls "$dir"; exit 1; }

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = brevanto ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', not $version"
[ "$(field Section)" = electronics ] || fail "Section is '$(field Section)'"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ -n "$(field Description)" ] || fail "no Description"
depends=$(field Depends)
grep -qw ngspice <<<"$(field Suggests)" || fail "ngspice is not suggested"
! grep -qw ngspice <<<"$depends" || fail "ngspice is a dependency: $depends"
# The window's layout is measured in Liberation Sans, which no binary links.
grep -qw fonts-liberation2 <<<"$depends" || fail "fonts-liberation2 is not a dependency: $depends"
grep -qw qt6-translations-l10n <<<"$depends" || fail "qt6-translations-l10n is not a dependency: $depends"

# Exactly these files, no header, library or test on the way; the check window's module
# in the package's own folder of libraries.
module=./usr/lib/brevanto/modules/libbrevanto-check.so
expected=(
  ./usr/bin/brevanto
  "$module"
  "./usr/share/applications/$id.desktop"
  ./usr/share/doc/brevanto/changelog.gz
  ./usr/share/doc/brevanto/copyright
  "./usr/share/icons/hicolor/scalable/apps/$id.svg"
  ./usr/share/man/man1/brevanto.1.gz
  "./usr/share/metainfo/$id.metainfo.xml")
if [ ${#binaries[@]} -gt 1 ]; then
  expected+=(./usr/bin/brevanto-cli ./usr/share/man/man1/brevanto-cli.1.gz)
fi
listing=$(dpkg-deb -c "$deb")
files=$(awk '$1 !~ /^d/ {print $6}' <<<"$listing" | sort)
want=$(printf '%s\n' "${expected[@]}" | sort)
[ "$files" = "$want" ] || fail "files differ from the expected ones:
$(diff <(echo "$want") <(echo "$files"))"
if awk '$1 !~ /^d/ && $2 != "root/root"' <<<"$listing" | grep .; then fail "files not owned by root"; fi
for program in brevanto brevanto-cli; do
  line=$(grep " ./usr/bin/$program\$" <<<"$listing") || continue
  [[ $line == -rwxr-xr-x* ]] || fail "$program is not mode 755: $line"
done

# Every Qt library a program or the module links, by the package that holds it.
qt_depends_covered() {
  local binary=$1 lib owner
  for lib in $(objdump -p "$binary" | awk '$1 == "NEEDED" && $2 ~ /^libQt6/ {print $2}'); do
    owner=$(dpkg -S "*/$lib" 2>/dev/null | head -1 | cut -d: -f1)
    [ -n "$owner" ] || { fail "no installed package holds $lib"; continue; }
    grep -qE "(^|, )$owner( |,|$)" <<<"$depends" ||
      fail "$(basename "$binary") links $lib of $owner, which Depends lacks: $depends"
  done
}
for binary in "${binaries[@]}"; do qt_depends_covered "$binary"; done

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
qt_depends_covered "$root/$module"
# The window opens the module by its path from the program, and never at start.
! objdump -p "$root/usr/bin/brevanto" | grep -q 'NEEDED.*libQt6Charts' ||
  fail "brevanto links Qt Charts: the check window's module would weigh on every start"

# gzip -n: no file name and no time stamp in the header (flag byte 3, time bytes 4-7).
for page in "$root"/usr/share/man/man1/*.gz "$root"/usr/share/doc/brevanto/changelog.gz; do
  header=$(od -An -tx1 -N8 "$page" | tr -d ' \n')
  [ "${header:0:4}" = 1f8b ] || fail "$(basename "$page") is not gzip"
  [ $((0x${header:6:2} & 0x08)) = 0 ] || fail "$(basename "$page") stores its file name"
  [ "${header:8:8}" = 00000000 ] || fail "$(basename "$page") stores a time stamp"
done

# The installed tree as a software centre reads it: metadata, desktop entry and icon together.
out=$(appstreamcli validate-tree --no-net "$root" 2>&1) || fail "validate-tree: $out"
out=$(desktop-file-validate "$root/usr/share/applications/$id.desktop" 2>&1) ||
  fail "desktop-file-validate: $out"

# One version in the package, the metadata, the manual pages and brevanto-cli.
grep -q "<release version=\"$version\"" "$root/usr/share/metainfo/$id.metainfo.xml" ||
  fail "the metadata's release is not $version"
for page in "$root"/usr/share/man/man1/*.gz; do
  zcat "$page" | grep -q "^\.TH .*\"Brevanto $version\"" ||
    fail "$(basename "$page") does not state version $version"
done
cli=$root/usr/bin/brevanto-cli
if [ -x "$cli" ]; then
  [ "$(cd "$root" && "$cli" --version)" = "brevanto-cli $version" ] ||
    fail "brevanto-cli --version says '$("$cli" --version)'"
  # The installed, stripped program, run from the unpacked tree.
  report=$(cd "$root" && "$cli" --f 144 --rl 5.5 --cl -118 2>&1) ||
    fail "the typical use failed: $report"
  grep -q 'C1  *46\.4  *pF' <<<"$report" || fail "the typical use lacks C1 46.4 pF: $report"
fi
exit $failed
