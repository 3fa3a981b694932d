#!/usr/bin/env bash
# The first start of the day, then "设置（F8）" from the start menu: the opening task pays 10
# points (50 on a Saturday) into setting.ini and its mirror in machine.ini; a second copy
# started from the same folder and opened the same way pays nothing more.
source "$(dirname "$0")/lib.sh"
start_x
printf '[文本设置]\nfirst=真\n[软件设置]\n宽度=1119\n高度=838\n' | iconv -f UTF-8 -t GB18030 > "$E2E_DIR/setting.ini"
mkdir -p "$XDG_CONFIG_HOME/kalamo"
printf '[kalamo]\ndizhi=%s\n' "$E2E_DIR" > "$XDG_CONFIG_HOME/kalamo/machine.ini"
expected=10
[ "$(date +%u)" = 6 ] && expected=50

# The stored points: 运行情况 / 运行, RC4 under the fixed pass phrase, maybe hex-escaped.
stored_points() {
  python3 - "$E2E_DIR/setting.ini" <<'PY'
import hashlib, sys
data = open(sys.argv[1], 'rb').read().split(b'\n')
key = '运行='.encode('gb18030')
value = next((l[len(key):].rstrip(b'\r') for l in data if l.startswith(key)), None)
if value is None:
    print('missing'); sys.exit()
if value.startswith(b'~hex:'):
    value = bytes.fromhex(value[5:].decode())
k = hashlib.md5(b'kpv531877026').digest()[:5] + bytes(11)
s = list(range(256)); j = 0
for i in range(256):
    j = (j + s[i] + k[i % 16]) % 256; s[i], s[j] = s[j], s[i]
i = j = 0; out = bytearray()
for b in value:
    i = (i + 1) % 256; j = (j + s[i]) % 256; s[i], s[j] = s[j], s[i]
    out.append(b ^ s[(s[i] + s[j]) % 256])
print(out.decode('ascii', 'replace'))
PY
}

open_settings() {
  click_at 18 48  # the start picture opens the menu "开始"; "设置（F8）" is next to last
  xdotool key Up Up Return
  sleep 1
}

start_kalamo
open_settings
shot "settings-panel-functions"
shot_window "settings-panel-functions"
points=$(stored_points)
[ "$points" = "$expected" ] || fail "setting.ini holds $points points, not $expected"
grep -q "^fen=$expected\$" "$XDG_CONFIG_HOME/kalamo/machine.ini" ||
  fail "the mirror is not $expected: $(cat "$XDG_CONFIG_HOME/kalamo/machine.ini")"

# The other pages, as a new user sees them at the stored colours.
for page in 1 2 3; do
  click_at $((298 + 72 * page)) 250  # the tabs, about 72 pixels apart
  sleep 0.5
  shot "settings-panel-page-$page"
  shot_window "settings-panel-page-$page"
done
kill "$KALAMO_PID"
wait "$KALAMO_PID" 2>/dev/null || true
chmod u+w "$E2E_DIR/setting.ini"

# A second copy on the same day pays the opening task no more.
start_kalamo
open_settings
points=$(stored_points)
[ "$points" = "$expected" ] || fail "a second copy changed the points to $points"
grep -q "^fen=$expected\$" "$XDG_CONFIG_HOME/kalamo/machine.ini" || fail "the mirror changed"
echo "PASS: the day's opening paid $expected points once"
