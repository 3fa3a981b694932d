#!/usr/bin/env bash
# A text waits in the transfer folder (as any sender that speaks the convention leaves it)
# while Kalamo is not writing. "K穿越" from the start menu and "跨软件接收（v1）" take it into a
# text of its own; "立刻保存" saves it, and the file holds exactly the bytes that were sent.
source "$(dirname "$0")/lib.sh"
export KALAMO_TRANSFER_DIR=$E2E_DIR/transfer
mkdir -p "$KALAMO_TRANSFER_DIR"
transfer_file="$KALAMO_TRANSFER_DIR/k穿越.txt"
sent="$E2E_DIR/sent.txt"
printf 'hello 你好\r\n第二行，收到了。' | iconv -f UTF-8 -t GB18030 >"$sent"
start_x
start_kalamo
cp "$sent" "$transfer_file"

xdotool mousemove --window "$MAIN_WID" 18 48 click 1
sleep 0.5
# Up from the bottom: 退出, 设置, 清空正在编辑, K穿越 (separators are skipped).
xdotool key --delay 60 Up Up Up Up Return
transfer_wid=""
for _ in $(seq 1 50); do
  transfer_wid=$(xdotool search --all --onlyvisible --pid "$KALAMO_PID" --name '^K穿越 v2.0$' 2>/dev/null | head -n1 || true)
  [ -n "$transfer_wid" ] && break
  sleep 0.1
done
[ -n "$transfer_wid" ] || fail "the transfer window did not open"
sleep 0.5
xdotool windowraise "$transfer_wid"
xdotool mousemove --window "$transfer_wid" 268 107 click 1
for _ in $(seq 1 20); do [ -f "$transfer_file" ] || break; sleep 0.1; done
[ -f "$transfer_file" ] && fail "the transfer file was not taken"
sleep 0.5
shot "transfer-while-stopped-received"
# The transfer window stays open: out of the way of the save dialog looked for below.
xdotool windowunmap "$transfer_wid"

xdotool windowraise "$MAIN_WID"
click_writing_button
saved="$E2E_DIR/received.txt"
save_through_dialog "$saved"
cmp -s "$sent" "$saved" || fail "the saved file holds '$(iconv -f GB18030 -t UTF-8 "$saved")'"
echo "PASS: text received while not writing starts a text that saves as it was sent"
