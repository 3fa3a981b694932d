#!/usr/bin/env bash
# Remakes the pictures carried inside the program (needs ImageMagick).
set -euo pipefail
cd "$(dirname "$0")"
convert -size 32x32 xc:'#0060C0' -fill white -gravity center -pointsize 22 -annotate 0 'K' kalamo.png
# The record button while recording and after a recording (512 x 512 JPEG).
convert -size 512x512 xc:white -fill '#D02020' -draw 'circle 256,256 256,40' -quality 85 record_on.jpg
convert -size 512x512 xc:white -fill '#808080' -draw 'circle 256,256 256,40' -fill white \
  -draw 'circle 256,256 256,150' -quality 85 record_idle.jpg

# The top pictures: five banner strips (JPEG) and one tile with alpha (PNG), drawn here.
banner() {  # name, then the drawing; blurred soft shapes over a gradient
  local name=$1
  shift
  convert "$@" -strip -quality 88 -sampling-factor 2x2 "$name"
}
# 天隙流光: light falling through a gap between two dark ridges.
banner top_sky_gap.jpg -size 1024x58 gradient:'#0B1530'-'#02040A' \
  \( -size 1024x58 xc:none -fill '#FFE9B080' -draw 'polygon 430,0 600,0 760,58 330,58' -blur 0x14 \) \
  -composite \( -size 1024x58 xc:none -fill '#FFF6D8C0' -draw 'polygon 495,0 535,0 600,58 470,58' \
  -blur 0x6 \) -composite \( -size 1024x58 xc:none -fill '#05070C' \
  -draw 'polygon 0,0 470,0 420,20 300,34 160,46 0,52' \
  -draw 'polygon 1024,0 560,0 610,16 760,30 900,44 1024,50' -blur 0x2 \) -composite
# 炫蓝风暴: a swirl of blue clouds with bright streaks.
banner top_blue_storm.jpg -size 853x83 -seed 11 plasma:'#0A2A8A'-'#1E90FF' -blur 0x3 \
  -swirl 140 \( -size 853x83 xc:none -stroke '#CFE8FFB0' -strokewidth 2 -fill none \
  -draw 'bezier 0,60 200,10 420,80 853,20' -draw 'bezier 0,30 300,70 600,5 853,55' -blur 0x2 \) \
  -composite -modulate 100,130
# 三小黄人: three round yellow friends on a warm ground.
banner top_yellow_three.jpg -size 885x71 gradient:'#FFF8C8'-'#FFD34D' \
  \( -size 885x71 xc:none -fill '#F5B800' -draw 'circle 330,44 330,14' -draw 'circle 442,40 442,6' \
  -draw 'circle 554,44 554,14' -blur 0x1 \) -composite \
  \( -size 885x71 xc:none -fill '#3A2A00' -draw 'circle 320,38 320,35' -draw 'circle 340,38 340,35' \
  -draw 'circle 432,33 432,30' -draw 'circle 452,33 452,30' -draw 'circle 544,38 544,35' \
  -draw 'circle 564,38 564,35' -stroke '#3A2A00' -strokewidth 2 -fill none \
  -draw 'arc 322,44 338,54 20,160' -draw 'arc 434,40 450,50 20,160' -draw 'arc 546,44 562,54 20,160' \) \
  -composite
# 新皎洁月亮: a full moon with its halo over a deep blue night.
banner top_moon.jpg -size 831x69 gradient:'#1A5CB0'-'#06224A' \
  \( -size 831x69 xc:none -fill '#FFFFFF50' -draw 'circle 640,34 640,0' -blur 0x12 \) -composite \
  \( -size 831x69 xc:none -fill '#FFFDF0' -draw 'circle 640,34 640,10' -blur 0x1 \) -composite \
  \( -size 831x69 xc:none -fill '#E6E2D0' -draw 'circle 632,28 632,24' -draw 'circle 650,40 650,37' \) \
  -composite \( -size 831x69 xc:none -fill '#FFFFFFD0' -draw 'point 60,12' -draw 'point 140,40' \
  -draw 'point 230,18' -draw 'point 310,52' -draw 'point 380,9' -draw 'point 455,30' \
  -draw 'point 520,14' -draw 'point 760,22' -draw 'point 800,50' -draw 'point 95,55' \) -composite
# 新梦幻森林: rows of fir trees in green mist, with fireflies.
banner top_forest.jpg -size 1013x86 gradient:'#8DBF6A'-'#2C3A16' \
  \( -size 1013x86 xc:none -fill '#4E6B2AA0' \
  -draw 'polygon 20,86 70,20 120,86' -draw 'polygon 180,86 240,10 300,86' \
  -draw 'polygon 380,86 430,26 480,86' -draw 'polygon 560,86 625,8 690,86' \
  -draw 'polygon 760,86 810,22 860,86' -draw 'polygon 920,86 970,14 1020,86' -blur 0x3 \) -composite \
  \( -size 1013x86 xc:none -fill '#1F2B0E' \
  -draw 'polygon 90,86 130,40 170,86' -draw 'polygon 300,86 350,34 400,86' \
  -draw 'polygon 480,86 520,44 560,86' -draw 'polygon 680,86 735,30 790,86' \
  -draw 'polygon 860,86 900,42 940,86' \) -composite \
  \( -size 1013x86 xc:none -fill '#F8FFB0' -draw 'circle 210,50 210,48' -draw 'circle 450,38 450,36' \
  -draw 'circle 610,58 610,56' -draw 'circle 830,46 830,44' -draw 'circle 960,60 960,58' -blur 0x2 \) \
  -composite
# win10经典蓝白: a blue band over white that fades out, repeated across the box.
convert -size 31x24 gradient:'#2B8CE6'-'#0063B1' \( -size 31x40 gradient:'#FFFFFFFF'-'#FFFFFF00' \) \
  -append -strip -depth 8 -define png:exclude-chunks=date,time PNG32:top_win10.png
