#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the pictures of docs/ again from the build: the check window after the typical use
# (its pages, two refused boxes, C1 and C2 of other texts, the harmonic filter on), with an
# odd design and at its minimum size (brevanto-screenshots, offscreen), and the pages of the
# design sheet of the typical use (brevanto-cli --scheda, with --taratura for the tuning's page
# and --filtro for the filter's, then pdftoppm). Where Xvfb is installed, also the whole
# 1920 x 1200 screen as each window opens on it, at scale 2 (scale-2-*.png) and at a large font
# with Qt's scaling off (large-font-*.png), the check window on each of its pages: no window
# manager, so the windows have no frames.
#   docs/screenshots.sh [BUILD]      (BUILD defaults to build)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build}
bin=$build/bin
export QT_QPA_PLATFORM=offscreen LANG=it_IT.UTF-8 LC_ALL=it_IT.UTF-8
"$bin/brevanto-screenshots" "$here"
sheet=$(mktemp -d)
trap 'rm -rf "$sheet"' EXIT
"$bin/brevanto-cli" --f 144 --rl 5.5 --cl -118 --po 10 --scheda "$sheet/scheda.pdf" >/dev/null
pdftoppm -r 90 -png -f 1 -singlefile "$sheet/scheda.pdf" "$sheet/scheda"
cp "$sheet/scheda.png" "$here/design-sheet.png"
echo "wrote $here/design-sheet.png"
pdftoppm -r 90 -png -f 2 -singlefile "$sheet/scheda.pdf" "$sheet/parti"
cp "$sheet/parti.png" "$here/design-sheet-parts.png"
echo "wrote $here/design-sheet-parts.png"
"$bin/brevanto-cli" --f 144 --rl 5.5 --cl -118 --po 10 --banda 144:146:21 --filtro \
  --scheda "$sheet/filtro.pdf" >/dev/null
pdftoppm -r 90 -png -f 3 -singlefile "$sheet/filtro.pdf" "$sheet/filtro"
cp "$sheet/filtro.png" "$here/design-sheet-filter.png"
echo "wrote $here/design-sheet-filter.png"
# The tuning's page, with --taratura.
"$bin/brevanto-cli" --f 144 --rl 5.5 --cl -118 --po 10 --taratura --scheda "$sheet/taratura.pdf" >/dev/null
pdftoppm -r 90 -png -f 3 -singlefile "$sheet/taratura.pdf" "$sheet/taratura"
cp "$sheet/taratura.png" "$here/design-sheet-tuning.png"
echo "wrote $here/design-sheet-tuning.png"
if command -v Xvfb >/dev/null; then
  # The server takes a free display number and says which: others may run one too.
  Xvfb -displayfd 3 -screen 0 1920x1200x24 3>"$sheet/display" >/dev/null 2>&1 &
  xvfb=$!
  trap 'kill $xvfb; rm -rf "$sheet"' EXIT
  tries=0
  while [ ! -s "$sheet/display" ] && [ $tries -lt 50 ]; do sleep 0.1; tries=$((tries + 1)); done
  display=:$(cat "$sheet/display")
  DISPLAY=$display QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=2 \
    "$bin/brevanto-screenshots" --screen "$here/scale-2"
  DISPLAY=$display QT_QPA_PLATFORM=xcb QT_FONT_DPI=144 QT_ENABLE_HIGHDPI_SCALING=0 \
    "$bin/brevanto-screenshots" --screen "$here/large-font"
fi
