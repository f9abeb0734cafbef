#!/usr/bin/env bash
# Draws the pictures and fonts stored in QOR.exe again from their sources in
# launcher/resources/src/ and writes them to launcher/resources/. The results are committed, so the
# build needs none of the drawing tools; run this after changing a source, then commit both.
# The tools: scripts/install-resource-tools.sh.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
res=$root/launcher/resources
src=$res/src
# Debian's interpreter, which has python3-fonttools and python3-pil (not one from PATH that may lack them).
py=/usr/bin/python3

for tool in rsvg-convert "$py"; do
  command -v "$tool" >/dev/null || { echo "error: $tool is missing: run scripts/install-resource-tools.sh" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The twelve menu icons (images 19 to 30); each drawing has its pixel size as its own size.
# Image 19 (quit) is stored without transparency, the others with alpha.
rsvg-convert "$src/menu/quit.svg" -o "$work/quit.png"
"$py" "$src/pack_pictures.py" png-opaque "$work/quit.png" "$res/menu_quit.png"
for name in night_mode shutdown mouseover search restart delete new_entry cut paste copy edit; do
  rsvg-convert "$src/menu/$name.svg" -o "$work/$name.png"
  "$py" "$src/pack_pictures.py" png-alpha "$work/$name.png" "$res/menu_$name.png"
done

# The program's icon: 256, 48 and 32 pixels from the full drawing, 24 and 16 from the small one.
for size in 256 48 32; do
  rsvg-convert -w $size -h $size "$src/program_icon.svg" -o "$work/icon_$size.png"
done
for size in 24 16; do
  rsvg-convert -w $size -h $size "$src/program_icon_small.svg" -o "$work/icon_$size.png"
done
"$py" "$src/pack_pictures.py" ico "$res/program.ico" "$work"/icon_{256,48,32,24,16}.png

# The built-in background, 1024 x 768.
rsvg-convert "$src/default_background.svg" -o "$work/background.png"
"$py" "$src/pack_pictures.py" jpeg "$work/background.png" "$res/default_background.jpg"

# The two symbol fonts of the search buttons.
"$py" "$src/make_fonts.py" "$res"

ls -l "$res"/menu_*.png "$res/program.ico" "$res/default_background.jpg" "$res"/*.ttf
