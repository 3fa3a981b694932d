#!/usr/bin/env bash
# A picture stored as the background shows behind the main window from start-up; once
# writing starts, the editor shows the piece of it that lies under it, with the text over it.
source "$(dirname "$0")/lib.sh"
picture="$E2E_DIR/background.png"
convert -size 1200x900 gradient:'#fbeed3'-'#bcd4e6' \
  -fill '#e9b872' -draw 'circle 980,260 980,150' \
  -fill '#9fc1a8' -draw 'rectangle 0,640 1200,900' "$picture"
# A folder that has run before, with black text.
printf '[软件设置]\n编辑框背景=%s\n高度=838\n宽度=1119\n[文本设置]\nfirst=真\n文本颜色=1\n' "$picture" |
  iconv -f UTF-8 -t GB18030 >"$E2E_DIR/setting.ini"
mkdir -p "$XDG_CONFIG_HOME/kalamo"
printf '[kalamo]\ndizhi=%s\n' "$E2E_DIR" >"$XDG_CONFIG_HOME/kalamo/machine.ini"
start_x
start_kalamo
click_writing_button
sleep 0.5
xdotool type --delay 40 "第一章  雨夜"
xdotool key Return Return
xdotool type --delay 40 "窗外的雨下了一整夜。她把灯调暗，听着屋檐滴水的声音。"
sleep 1
shot "background-picture"
shot_window "background-picture"
# Right of the text, the screen shows the picture's own pixel at that place of the window.
read -r wx wy < <(xdotool getwindowgeometry "$MAIN_WID" |
  awk '/Position/ {split($2, p, ","); print p[1], p[2]}')
for place in "900 300" "1000 260" "700 700"; do
  set -- $place
  shown=$(convert "$E2E_ARTIFACTS/background-picture.png" -crop "1x1+$((wx + $1))+$((wy + $2))" \
    -depth 8 txt:- | tail -n1 | grep -o '#[0-9A-F]\{6\}')
  wanted=$(convert "$picture" -crop "1x1+$1+$2" -depth 8 txt:- | tail -n1 | grep -o '#[0-9A-F]\{6\}')
  [ "$shown" = "$wanted" ] || fail "at $1,$2 of the window the screen shows $shown, the picture $wanted"
done
echo "PASS: the stored picture shows behind the window and under the editor's text"
