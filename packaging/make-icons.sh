#!/usr/bin/env bash
# Renders the PNG sizes of the icon from icons/kalamo.svg into icons/<size>/kalamo.png.
# Run it again after changing the drawing and commit what it made (needs rsvg-convert,
# Debian package librsvg2-bin).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
for size in 16 22 24 32 48 64 128 256 512; do
  mkdir -p "$here/icons/$size"
  rsvg-convert --width "$size" --height "$size" "$here/icons/kalamo.svg" \
    --output "$here/icons/$size/kalamo.png"
done
