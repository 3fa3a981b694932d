#!/usr/bin/env bash
# The windows a writer must not lose. The statistics window "字数统计" lies wholly on the
# screen, on a 1400x1000 screen (no room right of the main window) and on a 1024x768 one (no
# room either side), and goes when the main window is minimised. A second copy started on
# the same folder opens its main window a step aside from the first's. The settings panel's
# "应用中心" page over a long text is shot for a look.
source "$(dirname "$0")/lib.sh"
SECOND_PID=""
trap 'E2E_MORE_PIDS=($SECOND_PID); e2e_cleanup' EXIT

printf '[软件设置]\r\n高度=838\r\n宽度=1119\r\n状态栏=隐藏\r\n自动保存=真\r\n显示统计=真\r\n[文本设置]\r\n背景颜色=0\r\n文本颜色=0\r\nfirst=真\r\n' |
  iconv -f UTF-8 -t GB18030 >"$E2E_DIR/setting.ini"
python3 -c "
line = '一行很长的文字，看设置面板下面透不透出来。' * 5
open('$E2E_DIR/long.txt', 'w', encoding='gbk').write('\r\n'.join([line] * 40))"

# place WID: "x y width height" of a window.
place() {
  xdotool getwindowgeometry "$1" |
    awk '/Position/ {split($2, p, ",")} /Geometry/ {split($2, g, "x")} END {print p[1], p[2], g[1], g[2]}'
}

# statistics_in_sight WIDTH HEIGHT: the statistics window of the running copy lies wholly on
# a screen of that size.
statistics_in_sight() {
  local wid x y w h
  wid=$(xdotool search --all --onlyvisible --pid "$KALAMO_PID" --name '^字数统计$' | head -n1) ||
    fail "the statistics window is not shown"
  read -r x y w h < <(place "$wid")
  [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le "$1" ] && [ $((y + h)) -le "$2" ] ||
    fail "the statistics window at $x,$y (${w}x$h) leaves the ${1}x$2 screen"
}

stop_kalamo() {
  kill "$KALAMO_PID"
  wait_exit 10 || fail "Kalamo did not end"
}

start_x
start_kalamo
sleep 0.5
statistics_in_sight 1400 1000
shot "statistics-docked-1400"

(cd "$E2E_DIR" && exec ./kalamo) &
SECOND_PID=$!
second_wid=""
for _ in $(seq 1 150); do
  second_wid=$(xdotool search --all --onlyvisible --pid "$SECOND_PID" --name '^Kalamo7' 2>/dev/null | head -n1 || true)
  [ -n "$second_wid" ] && break
  sleep 0.1
done
[ -n "$second_wid" ] || fail "the second copy did not start"
sleep 0.5
first_at=$(place "$MAIN_WID" | cut -d' ' -f1,2)
second_at=$(place "$second_wid" | cut -d' ' -f1,2)
[ "$first_at" != "$second_at" ] || fail "the second copy opened exactly over the first, at $first_at"
shot "second-copy-aside"
kill "$SECOND_PID"
wait "$SECOND_PID" 2>/dev/null || true
SECOND_PID=""

# The minimise button takes the statistics window away with the main window (bringing both
# back needs a window manager or a tray, which this server has not).
click_at $(($(place "$MAIN_WID" | cut -d' ' -f3) - 41)) 14
sleep 0.5
xdotool search --all --onlyvisible --pid "$KALAMO_PID" --name '^字数统计$' >/dev/null &&
  fail "the statistics window stayed when the main window was minimised"
stop_kalamo

# The settings panel over a long text, on its "应用中心" page.
start_kalamo "$E2E_DIR/long.txt"
xdotool key F8
sleep 0.8
panel_x=$(( ($(place "$MAIN_WID" | cut -d' ' -f3) - 592) / 2 ))
panel_y=$(( ($(place "$MAIN_WID" | cut -d' ' -f4) - 368) / 2 ))
click_at $((panel_x + 108)) $((panel_y + 15))
sleep 0.5
shot_window "app-centre-page"
stop_kalamo

# A 1024x768 screen: no room beside a window of the screen's size.
kill "$XVFB_PID"
E2E_SCREEN=1024x768 start_x
start_kalamo
sleep 0.5
statistics_in_sight 1024 768
shot "statistics-docked-1024"
echo "PASS: the statistics window stays on the screen, a second copy opens aside"
