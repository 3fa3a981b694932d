#!/usr/bin/env bash
# Remakes the pictures carried inside the program (needs ImageMagick).
set -euo pipefail
cd "$(dirname "$0")"
convert -size 32x32 xc:'#0060C0' -fill white -gravity center -pointsize 22 -annotate 0 'K' kalamo.png
# The record button while recording and after a recording (512 x 512 JPEG).
convert -size 512x512 xc:white -fill '#D02020' -draw 'circle 256,256 256,40' -quality 85 record_on.jpg
convert -size 512x512 xc:white -fill '#808080' -draw 'circle 256,256 256,40' -fill white \
  -draw 'circle 256,256 256,150' -quality 85 record_idle.jpg
