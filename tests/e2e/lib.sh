#!/usr/bin/env bash
# Shared steps of the end-to-end runs: a private X server, a copy of the binary (with the media
# module it opens for sound and printing) in a fresh folder, and waiting for windows by their
# names.
set -euo pipefail

E2E_BIN=$1
E2E_ARTIFACTS=${2:-/tmp/kalamo-e2e}
mkdir -p "$E2E_ARTIFACTS"
E2E_DIR=$(mktemp -d /tmp/kalamo-e2e-XXXXXX)
export XDG_CONFIG_HOME=$E2E_DIR/config
export XDG_RUNTIME_DIR=$E2E_DIR/runtime
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
cp "$E2E_BIN" "$E2E_DIR/kalamo"
cp "$(dirname "$E2E_BIN")/libkalamo_media.so" "$E2E_DIR/"
# The user guide that the program's links open travels with it.
E2E_GUIDE="$(dirname "$E2E_BIN")/user-guide.html"
[ -f "$E2E_GUIDE" ] && cp "$E2E_GUIDE" "$E2E_DIR/"
# A folder whose first run is done, as the wizard and the first start leave it (the panel's
# defaults stored, 自动保存 on), so that the window opens at once; a run that sets
# E2E_FIRST_RUN=1 before sourcing this file meets the wizard instead.
if [ "${E2E_FIRST_RUN:-0}" != 1 ]; then
  printf '[软件设置]\r\n高度=838\r\n宽度=1119\r\n状态栏=隐藏\r\n自动保存=真\r\n[文本设置]\r\n背景颜色=0\r\n文本颜色=0\r\nfirst=真\r\n' |
    iconv -f UTF-8 -t GB18030 >"$E2E_DIR/setting.ini"
  mkdir -p "$XDG_CONFIG_HOME/kalamo"
  printf '[kalamo]\ndizhi=%s\n' "$E2E_DIR" >"$XDG_CONFIG_HOME/kalamo/machine.ini"
fi
# Nothing the program hands to the desktop may start a real program of this machine (an
# editor, a browser): stand-ins first on the PATH record what they were given, one line a
# call, in E2E_DIR/opened-urls and E2E_DIR/xdg-mime-calls.
E2E_STAND_INS=$(mktemp -d /tmp/kalamo-e2e-stand-ins-XXXXXX)
printf '#!/bin/sh\necho "$*" >> "%s/opened-urls"\n' "$E2E_DIR" >"$E2E_STAND_INS/xdg-open"
printf '#!/bin/sh\necho "$*" >> "%s/xdg-mime-calls"\n' "$E2E_DIR" >"$E2E_STAND_INS/xdg-mime"
chmod +x "$E2E_STAND_INS/xdg-open" "$E2E_STAND_INS/xdg-mime"
export PATH="$E2E_STAND_INS:$PATH"
unset BROWSER
XVFB_PID=""
KALAMO_PID=""
# Other copies a run starts; the cleanup ends them with the first.
E2E_MORE_PIDS=()

# end_process PID...: asks each to end and waits until it has (a copy ending on SIGTERM still
# rescues its text into the folder, which must not be removed under it); a copy that takes
# longer than 10 s is killed.
end_process() {
  local p state
  for p in "$@"; do [ -n "$p" ] && kill "$p" 2>/dev/null || true; done
  for p in "$@"; do
    [ -n "$p" ] || continue
    for _ in $(seq 1 100); do
      state=$(awk '{print $3}' "/proc/$p/stat" 2>/dev/null || true)
      [ -z "$state" ] || [ "$state" = Z ] && break
      sleep 0.1
    done
    kill -9 "$p" 2>/dev/null || true
  done
}

e2e_cleanup() {
  end_process "$KALAMO_PID" "${E2E_MORE_PIDS[@]}"
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
  chmod -R u+w "$E2E_DIR" 2>/dev/null || true
  rm -rf "$E2E_DIR" "$E2E_STAND_INS" 2>/dev/null || { sleep 0.5; rm -rf "$E2E_DIR" "$E2E_STAND_INS"; }
}
trap e2e_cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  shot "failure" || true
  exit 1
}

source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/start-xvfb.sh"

# wait_window NAME-REGEX [SECONDS]: prints the first visible window whose name matches.
wait_window() {
  local pattern=$1 limit=${2:-10} wid
  for _ in $(seq 1 $((limit * 10))); do
    wid=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -n1 || true)
    if [ -n "$wid" ]; then
      echo "$wid"
      return 0
    fi
    sleep 0.1
  done
  return 1
}

# wait_dialog [SECONDS] [OPEN_WID]: prints a visible window of Kalamo's other than the main
# window and OPEN_WID (a tool window that stays open beside the dialog).
wait_dialog() {
  local limit=${1:-10} open=${2:-} wid w
  for _ in $(seq 1 $((limit * 10))); do
    for wid in $(xdotool search --onlyvisible --pid "$KALAMO_PID" 2>/dev/null || true); do
      [ "$wid" = "$MAIN_WID" ] || [ "$wid" = "$open" ] && continue
      # Tool tips and other small helper windows are not dialogs.
      w=$(window_width "$wid" 2>/dev/null)
      [ "${w:-0}" -gt 100 ] && { echo "$wid"; return 0; }
    done
    sleep 0.1
  done
  return 1
}

start_kalamo() {
  (cd "$E2E_DIR" && exec ./kalamo "$@") &
  KALAMO_PID=$!
  MAIN_WID=$(wait_window '^Kalamo7' 15) || fail "the main window did not appear"
  sleep 0.5
}

# click_at X Y: a left click at a place of the main window.
click_at() {
  xdotool mousemove --window "$MAIN_WID" "$1" "$2" click 1
  sleep 0.3
}

# window_width [WID]: the width of a window (the main window by default).
window_width() {
  xdotool getwindowgeometry "${1:-$MAIN_WID}" | awk '/Geometry/ {split($2, g, "x"); print g[1]}'
}

# writing_button_x [WID]: x of "开始书写"/"停止书写", 148 px from the right edge and 44 in.
writing_button_x() {
  echo $(($(window_width "${1:-$MAIN_WID}") - 148 + 44))
}

# click_writing_button [WID] [BUTTON]: a click on "开始书写"/"停止书写" (BUTTON 3 for its menu).
click_writing_button() {
  local wid=${1:-$MAIN_WID}
  xdotool mousemove --window "$wid" "$(writing_button_x "$wid")" 48 click "${2:-1}"
  sleep 0.3
}

# click_close_button [WID]: a click on the window's own "×", 25 px from the right edge.
click_close_button() {
  local wid=${1:-$MAIN_WID}
  xdotool mousemove --window "$wid" $(($(window_width "$wid") - 25 + 12)) 18 click 1
  sleep 0.3
}

# press_return_in WID: Return in a window, a question's default button or a box's entry.
press_return_in() {
  xdotool windowfocus "$1" 2>/dev/null || true
  sleep 0.3
  xdotool key Return
}

# click_in WID X Y: a left click at a place of any window.
click_in() {
  xdotool mousemove --window "$1" "$2" "$3" click 1
  sleep 0.4
}

# accept_agreement_and_start WIZARD: the wizard's agreement viewed and accepted, then "开始使用";
# sets MAIN_WID to the main window that follows. The welcome page's controls sit in a group
# box placed at (-11, -24).
accept_agreement_and_start() {
  local agreement
  click_in "$1" $((613 + 48)) $((165 + 12))
  agreement=$(wait_window '^许可协议$' 5) || fail "the agreement did not open"
  sleep 0.5
  click_in "$agreement" $((170 + 48)) $((320 + 12))
  sleep 0.5
  click_in "$1" $((343 + 48)) $((448 + 12))
  MAIN_WID=$(wait_window '^Kalamo7' 45) || fail "the main window did not open after the wizard"
  sleep 1
}

# end_in_order [SECONDS]: SIGTERM, and an orderly end (status 0) within SECONDS (15).
end_in_order() {
  local status=0
  kill -TERM "$KALAMO_PID"
  for _ in $(seq 1 $((${1:-15} * 10))); do kill -0 "$KALAMO_PID" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$KALAMO_PID" 2>/dev/null && fail "Kalamo did not end on SIGTERM"
  wait "$KALAMO_PID" || status=$?
  KALAMO_PID=""
  [ "$status" = 0 ] || fail "Kalamo ended with status $status on SIGTERM"
}

shot() {
  import -window root "$E2E_ARTIFACTS/$1.png" 2>/dev/null
}

# shot_window NAME: the main window alone, as the pictures in docs/ show it.
shot_window() {
  import -window "$MAIN_WID" "$E2E_ARTIFACTS/$1-window.png" 2>/dev/null || true
}

wait_exit() {
  local limit=${1:-10}
  for _ in $(seq 1 $((limit * 10))); do
    kill -0 "$KALAMO_PID" 2>/dev/null || { wait "$KALAMO_PID" 2>/dev/null || true; KALAMO_PID=""; return 0; }
    sleep 0.1
  done
  return 1
}

# save_through_dialog PATH [OPEN_WID]: with the save dialog coming up, types PATH into it and
# waits until the file is there.
save_through_dialog() {
  local saved=$1 dialog
  dialog=$(wait_dialog 10 "${2:-}") || fail "no save dialog"
  sleep 1
  xdotool windowfocus "$dialog" 2>/dev/null || true
  sleep 0.3
  xdotool key ctrl+a
  xdotool type --delay 20 "$saved"
  sleep 0.3
  xdotool key Return
  for _ in $(seq 1 50); do [ -f "$saved" ] && break; sleep 0.1; done
  [ -f "$saved" ] || fail "the file was not saved; the folder holds: $(ls -A "$E2E_DIR" | tr '\n' ' ')"
}
