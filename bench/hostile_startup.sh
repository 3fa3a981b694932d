#!/usr/bin/env bash
# Start-up to a visible window with hostile files beside the program: a 50 MB setting.ini
# and a 20 MB 自定义.txt in one line (shown as the status line's tip), against a normal
# folder, in the same run under one private Xvfb.
#
#   bash bench/hostile_startup.sh [path/to/kalamo] [runs]
set -euo pipefail

HERE=$(cd "$(dirname "$0")" && pwd)
KALAMO_BIN=${1:-$HERE/../build/kalamo}
RUNS=${2:-5}
[ -x "$KALAMO_BIN" ] || { echo "no kalamo binary at $KALAMO_BIN (build first)" >&2; exit 1; }

WORK=$(mktemp -d /tmp/kalamo-hostile-XXXXXX)
XVFB_PID=""
APP_PID=""
cleanup() {
  [ -n "$APP_PID" ] && kill -9 "$APP_PID" 2>/dev/null || true
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT
source "$HERE/../scripts/start-xvfb.sh"

gbk() { iconv -f UTF-8 -t GB18030; }
settings() {
  printf '[软件设置]\r\n高度=838\r\n宽度=1119\r\n状态栏=显示\r\n小提示类型=%s\r\n[文本设置]\r\n' "$1" | gbk
  printf 'first=真\r\n' | gbk
}

# make_folder NAME TIP-KIND: a copy of the program in a folder whose first run is done.
make_folder() {
  local dir=$WORK/$1
  mkdir -p "$dir/home/config/kalamo" "$dir/home/runtime"
  chmod 700 "$dir/home/runtime"
  cp "$KALAMO_BIN" "$dir/kalamo"
  # The module it opens for sound and printing, where the build has one.
  module="$(dirname "$KALAMO_BIN")/libkalamo_media.so"
  if [ -f "$module" ]; then cp "$module" "$dir/"; fi
  settings "$2" >"$dir/setting.ini"
  printf '[kalamo]\ndizhi=%s\n' "$dir" >"$dir/home/config/kalamo/machine.ini"
}

make_folder normal 0
make_folder big-ini 0
# 50 MB of other lines after the program's own, as a file grown by some other tool.
head -c $((50 << 20)) /dev/zero | tr '\0' 'k' | fold -w 79 | sed 's/^/x=/' \
  >>"$WORK/big-ini/setting.ini"
make_folder big-tips 1
head -c $((20 << 20)) /dev/zero | tr '\0' 'a' >"$WORK/big-tips/$(printf '自定义.txt')"

now_ms() { echo $(($(date +%s%N) / 1000000)); }

time_start() {
  local dir=$WORK/$1 start
  start=$(now_ms)
  (cd "$dir" && exec env HOME="$dir/home" XDG_CONFIG_HOME="$dir/home/config" \
    XDG_DATA_HOME="$dir/home/data" XDG_RUNTIME_DIR="$dir/home/runtime" ./kalamo) \
    >/dev/null 2>&1 &
  APP_PID=$!
  while ! xdotool search --onlyvisible --pid "$APP_PID" >/dev/null 2>&1; do
    kill -0 "$APP_PID" 2>/dev/null || { echo "$1: ended before a window" >&2; return 1; }
    [ $(($(now_ms) - start)) -gt 60000 ] && { echo "$1: no window in 60 s" >&2; return 1; }
    sleep 0.01
  done
  echo $(($(now_ms) - start))
  kill "$APP_PID" 2>/dev/null || true
  wait "$APP_PID" 2>/dev/null || true
  APP_PID=""
}

start_x
unset QT_QPA_PLATFORM DBUS_SESSION_BUS_ADDRESS SESSION_MANAGER
echo "start-up to a visible window (ms), $RUNS runs each after one warm-up, $(nproc) cores"
for name in normal big-ini big-tips; do
  times=()
  for run in $(seq 0 "$RUNS"); do
    ms=$(time_start "$name")
    [ "$run" -gt 0 ] && times+=("$ms")
  done
  mapfile -t sorted < <(printf '%s\n' "${times[@]}" | sort -n)
  printf '%-9s median %6s   runs %s   setting.ini %s bytes\n' "$name" \
    "${sorted[$((${#sorted[@]} / 2))]}" "${times[*]}" "$(stat -c %s "$WORK/$name/setting.ini")"
done
