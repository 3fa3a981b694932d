#!/usr/bin/env bash
# SIGTERM while a modal question or the save dialog is open ends Kalamo within two seconds,
# and the unsaved text is in the backup folder. 自动保存 is off, so only the rescue at the
# end can have put it there.
source "$(dirname "$0")/lib.sh"
start_x
sed -i 's/\xd7\xd4\xb6\xaf\xb1\xa3\xb4\xe6=\xd5\xe6/\xd7\xd4\xb6\xaf\xb1\xa3\xb4\xe6=\xbc\xd9/' \
  "$E2E_DIR/setting.ini"
grep -qa "$(printf '\xd7\xd4\xb6\xaf\xb1\xa3\xb4\xe6=\xbc\xd9')" "$E2E_DIR/setting.ini" \
  || fail "could not switch 自动保存 off"

width_of_main() {
  xdotool getwindowgeometry "$MAIN_WID" | awk '/Geometry/ {split($2, g, "x"); print g[1]}'
}

# terminate_during WHAT WORDS: types WORDS into a new text, opens WHAT, then SIGTERM.
terminate_during() {
  rm -rf "$E2E_DIR/备份"
  start_kalamo
  click_at $(($(width_of_main) - 148 + 44)) 48
  sleep 0.5
  xdotool type --delay 40 "$2"
  case "$1" in
    F9) xdotool key F9 ;;
    save-dialog) click_at $(($(width_of_main) - 25 + 12)) 18 ;;
  esac
  wait_dialog 10 >/dev/null || fail "$1: nothing opened"
  shot "terminate-during-$1"
  local began
  began=$(date +%s%N)
  kill -TERM "$KALAMO_PID"
  wait_exit 3 || fail "$1: Kalamo is still running 3 s after SIGTERM"
  local took=$((($(date +%s%N) - began) / 1000000))
  [ "$took" -le 2000 ] || fail "$1: Kalamo took $took ms to end"
  [ -d "$E2E_DIR/备份" ] || fail "$1: no backup folder"
  grep -rqa "$2" "$E2E_DIR/备份" || fail "$1: the text is not in the backup"
  echo "PASS: SIGTERM during $1 ended Kalamo in $took ms with the text in the backup"
}

terminate_during F9 "cleared never"
terminate_during save-dialog "closing asked"
