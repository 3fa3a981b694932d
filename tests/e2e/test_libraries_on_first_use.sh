#!/usr/bin/env bash
# The libraries of features start-up never shows (network, Word import, conversion, the
# writing record, sound, printing, the record's chart, Qt's image plugins) are not loaded
# when the window appears; the first key with a key sound opens the media module. Without
# the module beside the program, typing with a key sound on is silent, logs the missing
# module once, and the text is saved whole.
source "$(dirname "$0")/lib.sh"
start_x
printf '[软件设置]\r\n键盘音=1\r\n高度=838\r\n宽度=1119\r\n[文本设置]\r\nfirst=真\r\n' |
  iconv -f UTF-8 -t GB18030 >"$E2E_DIR/setting.ini"
loaded() { grep -q "/$1" "/proc/$KALAMO_PID/maps"; }
type_after_start() {
  width=$(xdotool getwindowgeometry "$MAIN_WID" | awk '/Geometry/ {split($2, g, "x"); print g[1]}')
  start_button=$((width - 148 + 44))
  click_at "$start_button" 48
  sleep 0.5
  xdotool type --delay 30 "$1"
  sleep 1
}

start_kalamo 2>"$E2E_ARTIFACTS/first-use-stderr.log"
for lib in libcurl.so libzip.so libopencc.so libsqlite3.so libkalamo_media.so libQt6Multimedia.so \
  libQt6PrintSupport.so libQt6Charts.so libpulse.so imageformats/; do
  loaded "$lib" && fail "$lib is loaded at start-up"
done
type_after_start "ab"
loaded libkalamo_media.so || fail "the first key with a key sound did not open the media module"
loaded libQt6Multimedia.so || fail "the media module did not bring Qt Multimedia"
end_process "$KALAMO_PID"
KALAMO_PID=""

rm "$E2E_DIR/libkalamo_media.so"
log="$E2E_ARTIFACTS/no-module-stderr.log"
start_kalamo 2>"$log"
type_after_start "cd"
kill -0 "$KALAMO_PID" 2>/dev/null || fail "Kalamo ended without its media module"
loaded libQt6Multimedia.so && fail "Qt Multimedia was loaded without the module"
shot "no-media-module"
click_at "$start_button" 48
saved="$E2E_DIR/typed.txt"
save_through_dialog "$saved"
body=$(iconv -f GB18030 -t UTF-8 "$saved" | tail -n +2 | tr -d '\r')
[ "$body" = "cd" ] || fail "the text saved without the module is '$body'"
[ "$(grep -c 'libkalamo_media.so' "$log")" = 1 ] || fail "the missing module was not logged once: $(cat "$log")"
echo "PASS: nothing of the later features loaded at start-up; the key sound opens the module; without it typing is silent and saved"
