#!/usr/bin/env bash
# A run killed while writing (SIGKILL) leaves its text in the backup, and the next start
# offers it back; "是" opens it under its title with writing on, so closing saves it. An
# orderly end (the "×" label) and an end asked for by SIGTERM leave nothing to offer, and a
# second copy started beside a running one does not take it for a crashed run. SIGTERM while
# the question is open (before the event loop ran) ends Kalamo within two seconds.
source "$(dirname "$0")/lib.sh"
start_x

width_of_main() {
  xdotool getwindowgeometry "$MAIN_WID" | awk '/Geometry/ {split($2, g, "x"); print g[1]}'
}
start_writing() {
  click_at $(($(width_of_main) - 148 + 44)) 48
  sleep 0.5
}
close_label() {
  click_at $(($(width_of_main) - 25 + 12)) 18
}
# no_offer WHEN: the window is up and no question came within three seconds.
no_offer() {
  if wait_window '^Kalamo$' 3 >/dev/null; then
    shot "unexpected-offer"
    fail "a recovery question after $1"
  fi
}

# kill_while_writing WORDS: a run that writes WORDS and is killed.
kill_while_writing() {
  start_kalamo
  start_writing
  xdotool type --delay 40 "$1"
  sleep 1
  kill -KILL "$KALAMO_PID"
  wait "$KALAMO_PID" 2>/dev/null || true
  KALAMO_PID=""
}

kill_while_writing "first loss"
start_kalamo
wait_window '^Kalamo$' 10 >/dev/null || fail "no recovery question after a kill"
kill -TERM "$KALAMO_PID"
wait_exit 2 || fail "Kalamo did not end within 2 s of SIGTERM with the recovery question open"
grep -rqa "first loss" "$E2E_DIR/备份" || fail "the killed run's text left the backup"
echo "PASS: SIGTERM with the recovery question open ends Kalamo at once"

kill_while_writing "lost words"
start_kalamo
offer=$(wait_window '^Kalamo$' 10) || fail "no recovery question after a kill"
shot "recovery-offer"
press_return_in "$offer"
sleep 1
shot "recovered"
close_label
save_through_dialog "$E2E_DIR/recovered.txt"
wait_exit 10 || fail "Kalamo did not end after the recovered text was saved"
text=$(iconv -f GB18030 -t UTF-8 "$E2E_DIR/recovered.txt")
[[ "$(printf '%s' "$text" | head -n1)" == 临时文本* ]] || fail "the title line is not back: '$text'"
[[ "$text" == *"lost words" ]] || fail "the typed text is not back: '$text'"
echo "PASS: the text of a killed run is offered back and saved"

start_kalamo
no_offer "an orderly end"
start_writing
xdotool type --delay 40 "kept by the rescue"
kill -TERM "$KALAMO_PID"
wait_exit 2 || fail "Kalamo did not end within 2 s of SIGTERM"
grep -rqa "kept by the rescue" "$E2E_DIR/备份" || fail "the text is not in the backup after SIGTERM"
start_kalamo
no_offer "SIGTERM"
echo "PASS: no recovery question after an orderly end or SIGTERM"

start_kalamo
first=$KALAMO_PID
start_writing
xdotool type --delay 40 "still running"
sleep 1
(cd "$E2E_DIR" && exec ./kalamo) &
KALAMO_PID=$!
sleep 2
no_offer "a second copy started beside a running one"
kill -TERM "$KALAMO_PID"
wait_exit 3 || fail "the second copy did not end on SIGTERM"
KALAMO_PID=$first
kill -TERM "$KALAMO_PID"
wait_exit 3 || fail "the first copy did not end on SIGTERM"
echo "PASS: two copies on one folder do not take each other for a crash"
