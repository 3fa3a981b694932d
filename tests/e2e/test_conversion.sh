#!/usr/bin/env bash
# Simplified text typed into the editor, converted through the menu "开始/编辑/简体繁体转换"
# and the window "繁简转换工具v1.0": the saved text holds OpenCC's traditional characters and
# has the same length in bytes.
source "$(dirname "$0")/lib.sh"
start_x
start_kalamo

click_writing_button
sleep 0.5
xdotool type --delay 60 "汉字电脑 abc"
sleep 0.5
typed=$(printf '汉字电脑 abc' | iconv -f UTF-8 -t GB18030 | wc -c)
click_at 18 48  # the menu "开始"
sleep 0.5
# While writing, "打开文件" and "新建" are disabled: the second item is "编辑".
xdotool key Down Down Right Down Down Down Down Return
window=$(wait_window '^繁简转换工具v1.0$' 10) || fail "the menu opened no conversion window"
sleep 0.5
shot "conversion-window"
xdotool mousemove --window "$window" 194 30 click 1
box=$(wait_window '^Kalamo$' 10) || fail "no message after the conversion"
press_return_in "$box"
sleep 0.5
shot "converted"
xdotool windowfocus "$MAIN_WID" 2>/dev/null || true
click_writing_button
saved="$E2E_DIR/converted.txt"
# The conversion window stays open beside the save dialog.
save_through_dialog "$saved" "$window"
second=$(tail -n +2 "$saved")
[ "$(printf '%s' "$second" | iconv -f GB18030 -t UTF-8)" = "漢字電腦 abc" ] ||
  fail "the text is '$(printf '%s' "$second" | iconv -f GB18030 -t UTF-8)'"
[ "$(printf '%s' "$second" | wc -c)" = "$typed" ] || fail "the byte length changed"
echo "PASS: the menu and the window converted the text to traditional, byte length kept"
