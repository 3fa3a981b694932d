#!/usr/bin/env bash
# Two copies on one folder. The second ends first and, as every copy does when it ends,
# marks setting.ini read-only; in the first, still running, a phrase saved from "常用语快捷键"
# and a new window size reach setting.ini all the same. Mode bits are checked by hand: root
# ignores them.
source "$(dirname "$0")/lib.sh"
SECOND_PID=""
trap 'E2E_MORE_PIDS=($SECOND_PID); e2e_cleanup' EXIT
ini="$E2E_DIR/setting.ini"
writable() { [ -n "$(find "$ini" -perm /222)" ]; }
setting() { iconv -c -f GB18030 -t UTF-8 "$ini" | tr -d '\r' | grep -qx "$1"; }

start_x
start_kalamo
FIRST_WID=$MAIN_WID
(cd "$E2E_DIR" && exec ./kalamo) &
SECOND_PID=$!
SECOND_WID=""
for _ in $(seq 1 150); do
  SECOND_WID=$(xdotool search --all --onlyvisible --pid "$SECOND_PID" --name '^Kalamo7' 2>/dev/null | head -n1 || true)
  [ -n "$SECOND_WID" ] && break
  sleep 0.1
done
[ -n "$SECOND_WID" ] || fail "the second copy did not start"
sleep 0.5
xdotool windowmove "$SECOND_WID" 200 150
xdotool windowraise "$SECOND_WID"
sleep 0.3
click_close_button "$SECOND_WID"
for _ in $(seq 1 100); do kill -0 "$SECOND_PID" 2>/dev/null || break; sleep 0.1; done
kill -0 "$SECOND_PID" 2>/dev/null && fail "the second copy did not end"
SECOND_PID=""
writable && fail "the copy that ended left setting.ini writable ($(stat -c %a "$ini"))"

# The settings panel ("设置（F8）", next to last in the start menu), its "进入设置" button.
click_at 18 48
xdotool key Up Up Return
sleep 1
click_at 730 449
phrase_wid=""
for _ in $(seq 1 50); do
  phrase_wid=$(xdotool search --all --onlyvisible --pid "$KALAMO_PID" --name '^一键输入，如此轻松$' 2>/dev/null | head -n1 || true)
  [ -n "$phrase_wid" ] && break
  sleep 0.1
done
[ -n "$phrase_wid" ] || fail "the phrase window did not open"
xdotool windowraise "$phrase_wid"
xdotool mousemove --window "$phrase_wid" 243 31 click 1
sleep 0.3
xdotool type --delay 30 "Best regards"
xdotool mousemove --window "$phrase_wid" 433 31 click 1
sleep 1
shot "two-copies-phrase-saved"
setting '0=Best regards' || fail "the phrase was lost: $(iconv -c -f GB18030 -t UTF-8 "$ini" | tr '\n' ' ')"
writable || fail "the running copy's write left setting.ini read-only"
xdotool key Return  # the message box
sleep 0.3

chmod a-w "$ini"  # as another copy's end leaves it, once more
xdotool windowsize "$FIRST_WID" 1003 707
for _ in $(seq 1 30); do setting '宽度=1003' && setting '高度=707' && break; sleep 0.1; done
shot "two-copies-resized"
setting '宽度=1003' || fail "the width was lost: $(iconv -c -f GB18030 -t UTF-8 "$ini" | grep 宽度)"
setting '高度=707' || fail "the height was lost"
writable || fail "the running copy's write left setting.ini read-only"

click_close_button "$FIRST_WID"
wait_exit 10 || fail "the first copy did not end"
writable && fail "the last copy to end left setting.ini writable"
echo "PASS: a copy still running keeps its writes after another copy on its folder ended"
