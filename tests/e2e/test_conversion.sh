#!/usr/bin/env bash
# Simplified text typed into the editor, converted through the menu "开始/编辑/简体繁体转换"
# and the window "繁简转换工具v1.0": the saved text holds OpenCC's traditional characters and
# has the same length in bytes.
source "$(dirname "$0")/lib.sh"
start_x
start_kalamo
width=$(xdotool getwindowgeometry "$MAIN_WID" | awk '/Geometry/ {split($2, g, "x"); print g[1]}')
start_x_pos=$((width - 148 + 44))

click_at "$start_x_pos" 48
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
xdotool windowfocus "$box" 2>/dev/null || true
sleep 0.3
xdotool key Return
sleep 0.5
shot "converted"
xdotool windowfocus "$MAIN_WID" 2>/dev/null || true
click_at "$start_x_pos" 48
saved="$E2E_DIR/converted.txt"
# The conversion window stays open beside the save dialog: the dialog is the other one.
dialog=""
for _ in $(seq 1 100); do
  for wid in $(xdotool search --onlyvisible --pid "$KALAMO_PID" 2>/dev/null || true); do
    [ "$wid" = "$MAIN_WID" ] || [ "$wid" = "$window" ] && continue
    w=$(xdotool getwindowgeometry "$wid" 2>/dev/null | awk '/Geometry/ {split($2, g, "x"); print g[1]}')
    [ "${w:-0}" -gt 300 ] && { dialog=$wid; break 2; }
  done
  sleep 0.1
done
[ -n "$dialog" ] || fail "no save dialog"
sleep 1
xdotool windowfocus "$dialog" 2>/dev/null || true
sleep 0.3
xdotool key ctrl+a
xdotool type --delay 20 "$saved"
sleep 0.3
xdotool key Return
for _ in $(seq 1 50); do [ -f "$saved" ] && break; sleep 0.1; done
[ -f "$saved" ] || fail "the file was not saved"
second=$(tail -n +2 "$saved")
[ "$(printf '%s' "$second" | iconv -f GB18030 -t UTF-8)" = "漢字電腦 abc" ] ||
  fail "the text is '$(printf '%s' "$second" | iconv -f GB18030 -t UTF-8)'"
[ "$(printf '%s' "$second" | wc -c)" = "$typed" ] || fail "the byte length changed"
echo "PASS: the menu and the window converted the text to traditional, byte length kept"
