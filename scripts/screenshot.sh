#!/usr/bin/env bash
# Under a running X server: start Kalamo, wait for its window, take a screenshot, end it.
set -euo pipefail
bin=$1
shot=$2
"$bin" &
pid=$!

# wait_for NAME-REGEX TENTHS: the first visible window of that name, or nothing.
wait_for() {
  local found=""
  for _ in $(seq 1 "$2"); do
    found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1 || true)
    [ -n "$found" ] && break
    sleep 0.1
  done
  echo "$found"
}

# A first start in this folder shows the first-run wizard: the agreement is viewed and
# accepted, "开始使用" pressed, and its sequence (about 27 seconds) runs before the window.
wid="" wizard=""
for _ in $(seq 1 100); do
  wid=$(wait_for 'Kalamo7' 1)
  wizard=$(wait_for '^第一次使用$' 1)
  [ -n "$wid$wizard" ] && break
done
if [ -z "$wid" ] && [ -n "$wizard" ]; then
  sleep 0.5
  xdotool mousemove --window "$wizard" 661 177 click 1
  agreement=$(wait_for '^许可协议$' 50)
  if [ -n "$agreement" ]; then
    sleep 0.5
    xdotool mousemove --window "$agreement" 218 332 click 1
  fi
  sleep 0.5
  xdotool mousemove --window "$wizard" 391 460 click 1
  wid=$(wait_for 'Kalamo7' 450)
fi
if [ -z "$wid" ]; then
  echo "Kalamo's window did not appear" >&2
  kill "$pid" 2>/dev/null || true
  exit 1
fi
sleep 1
import -window root "$shot"
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
