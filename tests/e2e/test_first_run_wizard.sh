#!/usr/bin/env bash
# A fresh folder meets the first-run wizard: "开始使用" before the agreement only reminds;
# the agreement viewed and accepted, the sequence runs to its end (about 27 s), and the
# main window opens at the size it stored, with the first run and the install folder
# recorded.
E2E_FIRST_RUN=1
source "$(dirname "$0")/lib.sh"
start_x
(cd "$E2E_DIR" && exec ./kalamo) &
KALAMO_PID=$!
WIZARD=$(wait_window '^第一次使用$' 15) || fail "the wizard did not appear"
MAIN_WID=$WIZARD  # for wait_dialog: any other window of the program
sleep 0.5
size=$(xdotool getwindowgeometry "$WIZARD" | awk '/Geometry/ {print $2}')
[ "$size" = "757x531" ] || fail "the wizard is $size"
xdotool search --onlyvisible --name '^Kalamo7' >/dev/null 2>&1 && fail "the main window shows"
import -window "$WIZARD" "$E2E_ARTIFACTS/first-run-wizard.png"

# click_in WINDOW X Y
# The welcome page's controls sit in a group box placed at (-11, -24).
start_button() { click_in "$WIZARD" $((343 + 48)) $((448 + 12)); }

start_button
reminder=$(wait_dialog 5) || fail "no reminder before the agreement"
xdotool windowfocus "$reminder" 2>/dev/null || true
xdotool key Return
sleep 0.5
[ -f "$E2E_DIR/setting.ini" ] && fail "the reminder stored settings"

click_in "$WIZARD" $((613 + 48)) $((165 + 12))
AGREEMENT=$(wait_window '^许可协议$' 5) || fail "the agreement did not open"
sleep 0.5
size=$(xdotool getwindowgeometry "$AGREEMENT" | awk '/Geometry/ {print $2}')
[ "$size" = "588x377" ] || fail "the agreement window is $size"
import -window "$AGREEMENT" "$E2E_ARTIFACTS/agreement-window.png"
click_in "$AGREEMENT" $((170 + 48)) $((320 + 12))
for _ in $(seq 1 30); do
  xdotool search --onlyvisible --name '^许可协议$' >/dev/null 2>&1 || break
  sleep 0.1
done

start_button
sleep 1.5
import -window "$WIZARD" "$E2E_ARTIFACTS/first-run-sequence.png"
MAIN_WID=$(wait_window '^Kalamo7' 45) || fail "the main window did not open after the sequence"
sleep 1
size=$(xdotool getwindowgeometry "$MAIN_WID" | awk '/Geometry/ {print $2}')
[ "$size" = "1119x838" ] || fail "the main window is $size"
shot "after-first-run"
settings=$(iconv -c -f GB18030 -t UTF-8 "$E2E_DIR/setting.ini" | tr -d '\r')
grep -qx 'first=真' <<<"$settings" || fail "first is not 真: $settings"
grep -qx '新手1=真' <<<"$settings" || fail "the agreement was not recorded: $settings"
grep -qx "dizhi=$E2E_DIR" "$XDG_CONFIG_HOME/kalamo/machine.ini" ||
  fail "dizhi is not the folder: $(cat "$XDG_CONFIG_HOME/kalamo/machine.ini")"
kill "$KALAMO_PID"
wait_exit 10 || fail "Kalamo did not end"
echo "PASS: reminder, agreement accepted, sequence, main window at 1119x838, first and dizhi"
