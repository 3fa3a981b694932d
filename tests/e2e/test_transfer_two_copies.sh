#!/usr/bin/env bash
# Two running copies share a transfer folder. The sender writes "hello 你好", opens "K穿越"
# from the start menu and sends with v1; the receiver, writing, opens its transfer window by
# itself within a second, a step aside from the sender's, and receives with v1. The text
# lands in the receiver's editor (saved and read back), the transfer file is gone and the
# sender's poll stamped its success.
source "$(dirname "$0")/lib.sh"
export KALAMO_TRANSFER_DIR=$E2E_DIR/transfer
RECEIVER_PID=""
SENDER_PID=""
trap 'E2E_MORE_PIDS=($RECEIVER_PID $SENDER_PID); e2e_cleanup' EXIT
start_x
start_kalamo
SENDER_PID=$KALAMO_PID
SENDER_WID=$MAIN_WID
transfer_file="$KALAMO_TRANSFER_DIR/k穿越.txt"

# bring WID: the window on top with the focus (there is no window manager to do it).
bring() {
  xdotool windowraise "$1" 2>/dev/null || true
  xdotool windowfocus "$1" 2>/dev/null || true
  sleep 0.3
}

# transfer_window PID: the id of that copy's visible "K穿越 v2.0".
transfer_window() {
  local wid
  for _ in $(seq 1 50); do
    wid=$(xdotool search --all --onlyvisible --pid "$1" --name '^K穿越 v2.0$' 2>/dev/null | head -n1 || true)
    [ -n "$wid" ] && { echo "$wid"; return 0; }
    sleep 0.1
  done
  return 1
}

click_writing_button "$SENDER_WID"
sleep 0.2
xmodmap -e "keycode 250 = U4F60" -e "keycode 251 = U597D"
sleep 0.3
xdotool type --delay 30 "hello "
xdotool key --delay 80 U4F60 U597D
sleep 0.5

(cd "$E2E_DIR" && exec ./kalamo) &
RECEIVER_PID=$!
RECEIVER_WID=""
for _ in $(seq 1 150); do
  RECEIVER_WID=$(xdotool search --all --onlyvisible --pid "$RECEIVER_PID" --name '^Kalamo7' 2>/dev/null | head -n1 || true)
  [ -n "$RECEIVER_WID" ] && break
  sleep 0.1
done
[ -n "$RECEIVER_WID" ] || fail "the second copy did not start"
sleep 0.5
xdotool windowmove "$RECEIVER_WID" 300 300
bring "$RECEIVER_WID"
click_writing_button "$RECEIVER_WID"
sleep 0.2
shot "transfer-receiver-writing"

bring "$SENDER_WID"
xdotool mousemove --window "$SENDER_WID" 18 48 click 1
sleep 0.5
# Up from the bottom: 退出, 设置, 清空正在编辑, K穿越 (separators are skipped).
xdotool key --delay 60 Up Up Up Up Return
send_wid=$(transfer_window "$SENDER_PID") || fail "the sender's transfer window did not open"
sleep 0.5
bring "$send_wid"
xdotool mousemove --window "$send_wid" 120 108 click 1
for _ in $(seq 1 20); do [ -f "$transfer_file" ] && break; sleep 0.1; done
[ -f "$transfer_file" ] || fail "the sender wrote no transfer file: $(ls -A "$KALAMO_TRANSFER_DIR" 2>&1)"

receive_wid=$(transfer_window "$RECEIVER_PID") || fail "the receiver's window did not open by itself"
sent_at=$(xdotool getwindowgeometry "$send_wid" | awk '/Position/ {print $2}')
received_at=$(xdotool getwindowgeometry "$receive_wid" | awk '/Position/ {print $2}')
[ "$sent_at" != "$received_at" ] || fail "the receiver's window opened exactly over the sender's, at $sent_at"
shot "transfer-waiting"
sleep 0.5
bring "$receive_wid"
xdotool mousemove --window "$receive_wid" 268 107 click 1
for _ in $(seq 1 20); do [ -f "$transfer_file" ] || break; sleep 0.1; done
[ -f "$transfer_file" ] && fail "the receiver left the transfer file"
sleep 1.5
shot "transfer-done"
iconv -c -f GB18030 -t UTF-8 "$E2E_DIR/setting.ini" | tr -d '\r' | grep -q '^新手3=真$' \
  || fail "the sender's poll did not report the transfer complete"

bring "$RECEIVER_WID"
KALAMO_PID=$RECEIVER_PID
MAIN_WID=$RECEIVER_WID
click_writing_button "$RECEIVER_WID"
sleep 0.2
saved="$E2E_DIR/received.txt"
save_through_dialog "$saved"
text=$(iconv -f GB18030 -t UTF-8 "$saved") || fail "the received text is not GBK"
[[ "$text" == *"hello 你好" ]] || fail "the receiver holds '$text'"
KALAMO_PID=$SENDER_PID
echo "PASS: a Chinese text went from one running copy to the other through the transfer file"
