#!/usr/bin/env bash
# Pictures for the README, not a test: a chapter being written with the statistics window
# beside it, and a diary. scripts/make-screenshots.sh runs it.
source "$(dirname "$0")/lib.sh"
# The statistics window shown, as the option "显示统计" keeps it.
printf '[软件设置]\r\n高度=838\r\n宽度=1119\r\n状态栏=隐藏\r\n自动保存=真\r\n显示统计=真\r\n[文本设置]\r\n背景颜色=0\r\n文本颜色=0\r\nfirst=真\r\n' |
  iconv -f UTF-8 -t GB18030 >"$E2E_DIR/setting.ini"
E2E_SCREEN=${E2E_SCREEN:-1600x1000x24}
export E2E_SCREEN
start_x
start_kalamo

click_at 500 48  # the title box
xdotool type --delay 40 "第三章 雨夜"
click_writing_button
sleep 0.5
xdotool key Return
xdotool type --delay 40 "雨下了一整夜。她把窗子推开一条缝，听见远处有人在唱歌。"
xdotool key Return
xdotool type --delay 40 "天亮以前，信终于写完了。"
sleep 1
shot "writing-chapter"

# A diary in a fresh start: the start button's own menu, "开始写日记".
kill -TERM "$KALAMO_PID"
wait_exit 10 || fail "the first start did not end"
start_kalamo
click_writing_button "$MAIN_WID" 3
sleep 0.5
xdotool key Down Down Down Return
sleep 1
# A diary opens with a word of its own.
if box=$(wait_window '^Kalamo$' 3); then
  sleep 0.5
  shot "writing-diary-greeting"
  xdotool windowfocus "$box" 2>/dev/null || true
  xdotool key Return
  sleep 0.5
fi
xdotool type --delay 40 "今天去图书馆借了三本书，回来的路上下起了小雨。"
sleep 1
shot_window "writing-diary"
echo "PASS: pictures taken"
