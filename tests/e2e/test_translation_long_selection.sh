#!/usr/bin/env bash
# The translation window with a selection longer than its one-line source box holds (33,000
# characters): it is sent once, not again every second, and "插入翻译结果" puts the result
# after the whole selection. Without a service the window says "翻译服务尚未配置".
source "$(dirname "$0")/lib.sh"
start_x

# A translation service that counts the requests and answers every one with "Hello".
cat >"$E2E_DIR/service.py" <<'PY'
import socket, sys
server = socket.socket()
server.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
server.bind(("127.0.0.1", 0))
server.listen(8)
open(sys.argv[1], "w").write(str(server.getsockname()[1]))
body = '<string xmlns="http://schemas.microsoft.com/2003/10/Serialization/">Hello</string>'.encode()
while True:
    client, _ = server.accept()
    request = b""
    while b"\r\n\r\n" not in request:
        piece = client.recv(65536)
        if not piece:
            break
        request += piece
    if request.startswith(b"GET /v2/"):
        with open(sys.argv[2], "a") as log:
            log.write("%d\n" % len(request.split(b" ")[1]))
    client.sendall(b"HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nContent-Length: %d\r\n"
                   b"Connection: close\r\n\r\n" % len(body) + body)
    client.close()
PY
python3 "$E2E_DIR/service.py" "$E2E_DIR/port" "$E2E_DIR/requests" &
SERVICE_PID=$!
trap 'kill $SERVICE_PID 2>/dev/null || true; e2e_cleanup' EXIT
for _ in $(seq 1 50); do [ -s "$E2E_DIR/port" ] && break; sleep 0.1; done

# open_translation: "开始" > "应用中心" > "划词翻译", by keys from the bottom of the menu.
open_translation() {
  click_at 18 48
  xdotool key Up Up Up Up Up Right Down Down Down Return
  wait_window '^Kalamo划词翻译' 10 || fail "the translation window did not open"
}

long="$E2E_DIR/long.txt"
{ head -c 33000 /dev/zero | tr '\0' a; printf '尾'; } | iconv -f UTF-8 -t GB18030 >"$long"
export KALAMO_TRANSLATE_URL="http://127.0.0.1:$(cat "$E2E_DIR/port")"
start_kalamo "$long"
click_at 300 300
xdotool key ctrl+End Left shift+ctrl+Home
sleep 0.5
window=$(open_translation)
sleep 4
shot "translation-long-selection"
count=$(wc -l <"$E2E_DIR/requests" 2>/dev/null || echo 0)
[ "$count" = 1 ] || fail "the selection was sent $count times in 4 seconds"
xdotool mousemove --window "$window" 332 217 click 1  # "插入翻译结果"
sleep 0.5
xdotool windowclose "$window" 2>/dev/null || xdotool key --window "$window" alt+F4
sleep 0.5
click_writing_button  # "立刻保存"
question=$(wait_window '^Kalamo$' 10) || fail "no overwrite question"
press_return_in "$question"
sleep 1
tail=$(iconv -f GB18030 -t UTF-8 "$long" | tail -c 40)
[[ "$tail" == *"aaa（Hello【Kalamo翻译】)尾" ]] || fail "the text ends in '$tail'"
kill "$KALAMO_PID" 2>/dev/null || true
wait_exit 10 || true

unset KALAMO_TRANSLATE_URL
start_kalamo
window=$(open_translation)
sleep 0.5
shot "translation-not-configured"
echo "PASS: a long selection is translated once and the result lands after it"
