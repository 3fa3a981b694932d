#!/usr/bin/env bash
# Kalamo side by side with the floor (a bare QPlainTextEdit, bench/floor/floor_editor.cpp) and
# FeatherPad, in one run under one private Xvfb: start-up, resident memory with a 10 MB and a
# 50 MB chapter open, the 50 MB chapter ready, CPU per key at the end of a 1 MB chapter.
#
#   bash bench/side_by_side.sh [--quick] [--rounds N] [--keys N] [path/to/kalamo]
#
# Medians of N rounds (5 by default; --quick: 2 rounds of 100 keys, for trying things out).
# The floor is built in the same build folder as Kalamo ($KALAMO_BUILD, default build/).
set -euo pipefail

HERE=$(cd "$(dirname "$0")" && pwd)
BUILD=${KALAMO_BUILD:-$HERE/../build}
ROUNDS=5
KEYS=300
KALAMO_BIN=$BUILD/kalamo
while [ $# -gt 0 ]; do
  case $1 in
    --quick) ROUNDS=2 KEYS=100 ;;
    --rounds) ROUNDS=$2; shift ;;
    --keys) KEYS=$2; shift ;;
    *) KALAMO_BIN=$1 ;;
  esac
  shift
done

[ -x "$KALAMO_BIN" ] || { echo "no kalamo binary at $KALAMO_BIN (build first)" >&2; exit 1; }
for tool in Xvfb xdotool xdpyinfo python3; do
  command -v "$tool" >/dev/null || { echo "$tool is needed" >&2; exit 1; }
done

if ! command -v featherpad >/dev/null; then
  echo "installing featherpad for the comparison" >&2
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends \
    featherpad >&2
fi

cmake --build "$BUILD" --target kalamo_floor >&2
FLOOR_BIN=$BUILD/bench/kalamo_floor

XVFB_PID=""
trap '[ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true' EXIT
source "$HERE/../scripts/start-xvfb.sh"
start_x
python3 "$HERE/side_by_side.py" --rounds "$ROUNDS" --keys "$KEYS" "$KALAMO_BIN" "$FLOOR_BIN"
