#!/usr/bin/env bash
# On a Wayland desktop (weston's headless backend, no X server anywhere) Kalamo starts through
# Qt's Wayland platform, shows its main window with its caption, runs on without the X11
# hotkeys (they fall back to window shortcuts, with no error), and SIGTERM ends it in order:
# setting.ini keeps every option it held, the window size included, and is left read-only.
source "$(dirname "$0")/lib.sh"
command -v weston >/dev/null || fail "weston is not installed"
WESTON_PID=""
trap '[ -n "$WESTON_PID" ] && kill "$WESTON_PID" 2>/dev/null; e2e_cleanup' EXIT
unset DISPLAY
socket=kalamo-test
# The output larger than the window, so that the compositor has no reason to shrink it; pixman
# and --debug let weston-screenshooter take a picture of it.
weston --backend=headless-backend.so --use-pixman --debug --socket=$socket --idle-time=0 \
  --width=1400 --height=1000 >"$E2E_ARTIFACTS/weston.log" 2>&1 &
WESTON_PID=$!
for _ in $(seq 1 50); do [ -S "$XDG_RUNTIME_DIR/$socket" ] && break; sleep 0.1; done
[ -S "$XDG_RUNTIME_DIR/$socket" ] || fail "weston did not start: $(tail -n5 "$E2E_ARTIFACTS/weston.log")"


before=$(iconv -c -f GB18030 -t UTF-8 "$E2E_DIR/setting.ini" | tr -d '\r')
# The client's side of the protocol shows what a window became; there is no xdotool here.
(cd "$E2E_DIR" && exec env WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client \
  ./kalamo) 2>"$E2E_DIR/client.log" &
KALAMO_PID=$!
caption="Kalamo7—高效率写作工具 v7.3 简单·不简单"
for _ in $(seq 1 150); do
  grep -qF "set_title(\"$caption\")" "$E2E_DIR/client.log" && break
  kill -0 "$KALAMO_PID" 2>/dev/null || break
  sleep 0.1
done
grep -qF "set_title(\"$caption\")" "$E2E_DIR/client.log" || fail "no main window on Wayland"
grep -qE 'xdg_toplevel@[0-9]+\.set_app_id\("[a-z]+\.[^"]+"\)' "$E2E_DIR/client.log" ||
  fail "the window names no desktop entry"
sleep 2
(cd "$E2E_DIR" && WAYLAND_DISPLAY=$socket timeout 10 weston-screenshooter >/dev/null 2>&1 &&
  mv wayland-screenshot-*.png "$E2E_ARTIFACTS/wayland-main-window.png") || true
kill -0 "$KALAMO_PID" 2>/dev/null || fail "Kalamo ended by itself on Wayland"
end_in_order 10
# Qt's and our own messages, without the protocol trace.
grep -v '^\[' "$E2E_DIR/client.log" | grep -v '^ *->' >"$E2E_ARTIFACTS/wayland-stderr.log" || true
alarming=$(grep -iE 'hotkey|xcb|x11|xgrab|error|fatal|abort' "$E2E_ARTIFACTS/wayland-stderr.log" || true)
[ -z "$alarming" ] || fail "Kalamo complained on Wayland: $alarming"

[ -f "$E2E_DIR/setting.ini" ] || fail "setting.ini is gone"
after=$(iconv -c -f GB18030 -t UTF-8 "$E2E_DIR/setting.ini" | tr -d '\r') ||
  fail "setting.ini is not GB18030 text any more"
while IFS= read -r line; do
  grep -qxF "$line" <<<"$after" || fail "setting.ini lost '$line'; it holds: $after"
done <<<"$before"
mode=$(stat -c %a "$E2E_DIR/setting.ini")
case "$mode" in
  *[2367]*) fail "setting.ini is still writable (mode $mode)" ;;
esac
echo "PASS: main window on Wayland, SIGTERM, setting.ini whole and read-only (mode $mode)"
