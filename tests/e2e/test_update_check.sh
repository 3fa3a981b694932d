#!/usr/bin/env bash
# A loopback update page announcing 7.4.100: start-up asks "发现新版本" before the main window
# shows, and goes on to the window after "否".
source "$(dirname "$0")/lib.sh"
start_x
printf '<p>最新版本为：7.4.100<div>最新版本下载地址：http://127.0.0.1/none<div></p>' \
  > "$E2E_DIR/update.html"
python3 - "$E2E_DIR" > "$E2E_DIR/port" 2>/dev/null <<'PY' &
import functools, http.server, sys
handler = functools.partial(http.server.SimpleHTTPRequestHandler, directory=sys.argv[1])
server = http.server.HTTPServer(("127.0.0.1", 0), handler)
print(server.server_address[1], flush=True)
server.serve_forever()
PY
SERVER_PID=$!
trap 'kill $SERVER_PID 2>/dev/null || true; e2e_cleanup' EXIT
for _ in $(seq 1 50); do [ -s "$E2E_DIR/port" ] && break; sleep 0.1; done
[ -s "$E2E_DIR/port" ] || fail "the stub update page did not start"
printf '[文本设置]\nfirst=真\n' | iconv -f UTF-8 -t GB18030 > "$E2E_DIR/setting.ini"
mkdir -p "$XDG_CONFIG_HOME/kalamo"
printf '[kalamo]\nfen=0\ndizhi=%s\n' "$E2E_DIR" > "$XDG_CONFIG_HOME/kalamo/machine.ini"
export KALAMO_UPDATE_URL="http://127.0.0.1:$(cat "$E2E_DIR/port")/update.html"
(cd "$E2E_DIR" && exec ./kalamo) &
KALAMO_PID=$!
box=$(wait_window '^发现新版本$' 15) || fail "no new-version question at start-up"
shot "update-question"
xdotool windowfocus "$box" 2>/dev/null || true
sleep 0.3
xdotool key n
MAIN_WID=$(wait_window '^Kalamo7' 15) || fail "the main window did not follow the question"
echo "PASS: the stub page's 7.4.100 raised the new-version question at start-up"
