#!/usr/bin/env bash
# A stored background picture that is gone: the window and the editor show the plain colour,
# exactly as with no picture stored at all, never the button-face grey.
source "$(dirname "$0")/lib.sh"
mkdir -p "$XDG_CONFIG_HOME/kalamo"
printf '[kalamo]\ndizhi=%s\n' "$E2E_DIR" >"$XDG_CONFIG_HOME/kalamo/machine.ini"
start_x
for variant in none gone; do
  picture_line=""
  [ "$variant" = gone ] && picture_line="编辑框背景=$E2E_DIR/gone.png\n"
  printf "[软件设置]\n${picture_line}高度=838\n宽度=1119\n[文本设置]\nfirst=真\n" |
    iconv -f UTF-8 -t GB18030 >"$E2E_DIR/setting.ini"
  start_kalamo
  click_writing_button
  sleep 0.5
  xdotool type --delay 40 "雨夜"
  sleep 1
  shot_window "picture-$variant"
  kill -TERM "$KALAMO_PID"
  wait_exit 10 || fail "Kalamo did not end on SIGTERM"
done
pixel() {
  convert "$E2E_ARTIFACTS/picture-$1-window.png" -crop "1x1+$2+$3" -depth 8 txt:- |
    tail -n1 | grep -o '#[0-9A-F]\{6\}'
}
for place in "900 300" "1000 600" "300 700" "1100 20"; do
  set -- $place
  plain=$(pixel none "$1" "$2")
  gone=$(pixel gone "$1" "$2")
  [ "$plain" = "$gone" ] || fail "at $1,$2 the window shows $gone with the picture gone, $plain without one"
done
echo "PASS: a stored picture that is gone leaves the plain colour in the window and the editor"
