#!/usr/bin/env bash
# A setting.ini written by an earlier copy of the program holds the enciphered points as raw
# bytes, which for 10 to 99 end in a control byte (a tab for 17). Kalamo reads them right and
# asks no reset question; the day's opening task adds to them, and the new value is written
# raw where one line holds it (28), escaped where it does not (27 ends in a tab).
source "$(dirname "$0")/lib.sh"
start_x
mkdir -p "$XDG_CONFIG_HOME/kalamo"
bonus=10
[ "$(date +%u)" = 6 ] && bonus=50

# rc4: the points cipher (RC4 under the fixed pass phrase) of stdin, to stdout.
rc4() {
  python3 -c '
import hashlib, sys
data = sys.stdin.buffer.read()
k = hashlib.md5(b"kpv531877026").digest()[:5] + bytes(11)
s = list(range(256)); j = 0
for i in range(256):
    j = (j + s[i] + k[i % 16]) % 256; s[i], s[j] = s[j], s[i]
i = j = 0; out = bytearray()
for b in data:
    i = (i + 1) % 256; j = (j + s[i]) % 256; s[i], s[j] = s[j], s[i]
    out.append(b ^ s[(s[i] + s[j]) % 256])
sys.stdout.buffer.write(out)'
}

# The bytes stored after "运行=", the line break taken off.
stored_value() {
  python3 - "$E2E_DIR/setting.ini" <<'PY'
import sys
key = '运行='.encode('gb18030')
for line in open(sys.argv[1], 'rb').read().split(b'\n'):
    if line.startswith(key):
        sys.stdout.buffer.write(line[len(key):].rstrip(b'\r'))
PY
}

unhex() {
  python3 -c 'import sys; sys.stdout.buffer.write(bytes.fromhex(sys.stdin.read().strip()))'
}

open_settings() {
  click_at 18 48  # the start picture opens the menu "开始"; "设置（F8）" is next to last
  xdotool key Up Up Return
  sleep 1
}

for points in 17 18; do
  {
    printf '[文本设置]\r\nfirst=真\r\n[软件设置]\r\n宽度=1119\r\n高度=838\r\n[运行情况]\r\n运行=' |
      iconv -f UTF-8 -t GB18030
    printf '%s' "$points" | rc4
    printf '\r\n'
  } >"$E2E_DIR/setting.ini"
  printf '[kalamo]\nfen=%s\ndizhi=%s\n' "$points" "$E2E_DIR" >"$XDG_CONFIG_HOME/kalamo/machine.ini"
  (cd "$E2E_DIR" && exec ./kalamo) &
  KALAMO_PID=$!
  MAIN_WID=$(wait_window '^Kalamo7' 15) || { shot "points-$points-question"; fail "$points: no main window (a question?)"; }
  sleep 0.5
  xdotool search --onlyvisible --name '^Kalamo$' >/dev/null 2>&1 && fail "$points: a message at start-up"
  open_settings
  shot_window "points-$points-settings"
  want=$((points + bonus))
  value=$(stored_value | od -An -tx1 | tr -d ' \n')
  case "$value" in
    7e6865783a*) got=$(stored_value | cut -c6- | unhex | rc4) ; raw=no ;;
    *) got=$(stored_value | rc4) ; raw=yes ;;
  esac
  [ "$got" = "$want" ] || fail "$points: setting.ini holds $got points, not $want"
  expect_raw=yes
  [ "$(printf '%s' "$want" | rc4 | tail -c1 | od -An -tx1 | tr -d ' ')" = 09 ] && expect_raw=no
  [ "$raw" = "$expect_raw" ] || fail "$points: $want stored raw=$raw (bytes $value)"
  kill "$KALAMO_PID"
  wait "$KALAMO_PID" 2>/dev/null || true
  KALAMO_PID=""
  chmod u+w "$E2E_DIR/setting.ini"
done
echo "PASS: points stored raw by earlier copies read right and take the day's reward"
