#!/usr/bin/env bash
# make-sample-pictures.sh: draws the entry pictures and the background picture of the sample project
# (sample/Public/Data/pics/). Run by hand after changing a picture here; its output is committed, so
# the build needs no drawing tool.
#
# Needs (Debian packages): imagemagick, fonts-liberation (both in scripts/install-packages.sh).
#
# Entry pictures are flat pictograms with a German caption, 212 x 180 like the launcher's picture
# box, so they are shown unscaled. The PNG ones have transparent round corners; the JPEG and the BMP
# cannot be transparent and fill their whole rectangle, which is what the help text on picture files
# points at. The background is an 800 x 560 JPEG at 24 bits: wide enough and wider than high, as the
# launcher asks, and of the same proportions as the box it is fitted into (584 x 404).
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=$root/sample/Public/Data/pics
font=/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf
[ -f "$font" ] || { echo "error: $font is missing (package fonts-liberation)" >&2; exit 1; }
command -v convert >/dev/null || { echo "error: convert is missing (package imagemagick)" >&2; exit 1; }
mkdir -p "$out"
rm -f "$out"/*

# Same bytes on every run: no time stamps or other metadata in the files.
png_opts=(-strip -define "png:exclude-chunks=date,time,tIME")

# tile FILE COLOUR CAPTION DRAW...: one entry picture. DRAW is ImageMagick drawing in white on the
# tile, in the pictogram area above the caption (about y 18 to 128).
tile() {
  local file=$1 colour=$2 caption=$3
  shift 3
  local base=(-size 212x180 xc:none -fill "$colour" -draw "roundrectangle 0,0 211,179 24,24")
  case "$file" in
    *.png) ;;
    # No transparency: the whole rectangle in the tile's colour.
    *) base=(-size 212x180 "xc:$colour") ;;
  esac
  local args=("${base[@]}" -fill white -stroke none "$@"
    -stroke none -fill white -font "$font" -pointsize 22 -gravity south -annotate +0+16 "$caption")
  case "$file" in
    *.png) convert "${args[@]}" "${png_opts[@]}" "PNG32:$out/$file" ;;
    *.jpg) convert "${args[@]}" -strip -quality 92 -sampling-factor 1x1 "$out/$file" ;;
    *.bmp) convert "${args[@]}" -strip -alpha off -type TrueColor "BMP3:$out/$file" ;;
  esac
}

# A house.
tile willkommen.png '#2e9d6a' 'Willkommen' \
  -draw "polygon 106,22 160,70 52,70" \
  -draw "rectangle 64,68 148,124" \
  -fill '#2e9d6a' -draw "roundrectangle 96,90 116,124 3,3" \
  -fill '#2e9d6a' -draw "rectangle 72,80 88,96" -draw "rectangle 124,80 140,96"

# An open book.
tile kurzanleitung.jpg '#3b6fb6' 'Kurzanleitung' \
  -draw "polygon 40,38 102,46 102,126 40,116" \
  -draw "polygon 172,38 110,46 110,126 172,116" \
  -stroke '#3b6fb6' -strokewidth 3 \
  -draw "line 52,62 92,67" -draw "line 52,78 92,83" -draw "line 52,94 92,99" \
  -draw "line 160,62 120,67" -draw "line 160,78 120,83" -draw "line 160,94 120,99"

# A globe.
tile internet.png '#1f8fa6' 'Projektseite' \
  -fill none -stroke white -strokewidth 6 \
  -draw "circle 106,74 106,22" \
  -draw "ellipse 106,74 22,52 0,360" \
  -draw "line 54,74 158,74" \
  -strokewidth 4 -draw "line 62,48 150,48" -draw "line 62,100 150,100"

# An arrow into a tray.
tile downloads.png '#e07b24' 'Downloads' \
  -draw "rectangle 94,22 118,76" \
  -draw "polygon 72,70 140,70 106,106" \
  -draw "rectangle 52,96 62,128" -draw "rectangle 150,96 160,128" -draw "rectangle 52,118 160,128"

# A console window.
tile batch.bmp '#3a3f4b' 'Batch-Datei' \
  -draw "roundrectangle 36,24 176,126 8,8" \
  -fill '#1c1f26' -draw "rectangle 42,42 170,120" \
  -fill '#7ee07e' -font "$font" -pointsize 30 -gravity northwest -annotate +50+56 '>_' \
  -gravity northwest

# A magnifying glass.
tile lupe.png '#7b4fb3' 'Bildschirmlupe' \
  -fill none -stroke white -strokewidth 10 -draw "circle 94,64 94,28" \
  -strokewidth 16 -draw "line 122,94 150,122" \
  -stroke none -fill 'rgba(255,255,255,0.35)' -draw "circle 94,64 94,34"

# A page with angle brackets.
tile hilfe-html.png '#c8453b' 'HTML-Seite' \
  -draw "polygon 64,20 130,20 150,40 150,128 64,128" \
  -fill '#e9a29b' -draw "polygon 130,20 150,40 130,40" \
  -fill '#c8453b' -font "$font" -pointsize 34 -gravity northwest -annotate +72+58 '</>' \
  -gravity northwest

# A folder with a plus.
tile neues-projekt.png '#5f8a2e' 'Neues Projekt' \
  -draw "roundrectangle 40,36 98,60 6,6" \
  -draw "roundrectangle 40,48 172,126 8,8" \
  -fill '#5f8a2e' -draw "rectangle 98,66 114,116" -draw "rectangle 81,83 131,99"

# The background: a calm gradient with light circles on the right, where neither the entry picture
# nor the description lies, and a lighter floor band.
convert -size 800x560 gradient:'#e6eef6-#a9c0d6' \
  -fill 'rgba(255,255,255,0.28)' -draw "circle 520,140 520,35" \
  -fill 'rgba(255,255,255,0.18)' -draw "circle 615,290 615,225" \
  -fill 'rgba(255,255,255,0.22)' -draw "circle 430,300 430,264" \
  -fill 'rgba(255,255,255,0.30)' -draw "rectangle 0,450 800,560" \
  -fill 'rgba(255,255,255,0.45)' -draw "rectangle 0,446 800,449" \
  -alpha off -strip -quality 90 -type TrueColor "$out/hintergrund.jpg"

ls -l "$out"
