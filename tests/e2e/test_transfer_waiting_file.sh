#!/usr/bin/env bash
# One copy writing, with the default private transfer folder. Another program of the same
# user puts a v1 file (GBK, CR LF) there, as a sender would: the transfer window opens by
# itself, "跨软件接收（v1）" takes the text into the editor and the file is gone. Prints
# how long the window took to appear after the file did.
source "$(dirname "$0")/lib.sh"
unset KALAMO_TRANSFER_DIR
folder=$XDG_RUNTIME_DIR/kalamo
transfer_file="$folder/k穿越.txt"
start_x
start_kalamo
click_writing_button

mkdir -p -m 700 "$folder"  # a running copy may have made it already
printf '第一行\r\n第二行 v1' | iconv -f UTF-8 -t GB18030 >"$folder/.incoming"
mv "$folder/.incoming" "$transfer_file"
placed=$(date +%s%N)
wid=""
for _ in $(seq 1 250); do
  wid=$(xdotool search --all --onlyvisible --pid "$KALAMO_PID" --name '^K穿越 v2.0$' 2>/dev/null | head -n1 || true)
  [ -n "$wid" ] && break
  sleep 0.02
done
[ -n "$wid" ] || fail "the waiting file did not open the transfer window"
echo "the transfer window appeared $((($(date +%s%N) - placed) / 1000000)) ms after the file"
sleep 0.5
shot "transfer-opened-by-itself"
xdotool windowfocus "$wid" 2>/dev/null || true
xdotool mousemove --window "$wid" 268 107 click 1
for _ in $(seq 1 20); do [ -f "$transfer_file" ] || break; sleep 0.1; done
[ -f "$transfer_file" ] && fail "the received file was left in the folder"

click_writing_button
save_through_dialog "$E2E_DIR/received.txt"
text=$(iconv -f GB18030 -t UTF-8 "$E2E_DIR/received.txt" | tr -d '\r') || fail "not GBK"
[[ "$text" == *$'第一行\n第二行 v1'* ]] || fail "the editor holds '$text'"
echo "PASS: a waiting v1 file opened the transfer window by itself and was received"
