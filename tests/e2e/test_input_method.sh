#!/usr/bin/env bash
# Chinese typed the way writers type it: pinyin through a real fcitx5, whose commits reach Qt
# as input-method events, not key presses. With 自动保存 on, the copy in 备份 follows each
# commit, and the saved file holds the committed words in GBK.
source "$(dirname "$0")/lib.sh"
command -v fcitx5 >/dev/null || fail "fcitx5 is not installed"
BUS_PID=""
FCITX_PID=""
trap 'E2E_MORE_PIDS=($FCITX_PID $BUS_PID); e2e_cleanup' EXIT
start_x

# fcitx5 keeps its profile where the run's XDG_CONFIG_HOME points: pinyin beside the keyboard.
mkdir -p "$XDG_CONFIG_HOME/fcitx5"
cat >"$XDG_CONFIG_HOME/fcitx5/profile" <<'EOF'
[Groups/0]
Name=Default
Default Layout=us
DefaultIM=pinyin

[Groups/0/Items/0]
Name=keyboard-us
Layout=

[Groups/0/Items/1]
Name=pinyin
Layout=

[GroupOrder]
0=Default
EOF
dbus-daemon --session --nofork --address="unix:path=$E2E_DIR/bus" &
BUS_PID=$!
export DBUS_SESSION_BUS_ADDRESS=unix:path=$E2E_DIR/bus
for _ in $(seq 1 50); do [ -S "$E2E_DIR/bus" ] && break; sleep 0.1; done
fcitx5 --disable=classicui >"$E2E_ARTIFACTS/fcitx5.log" 2>&1 &
FCITX_PID=$!
# Asking fcitx5 itself before it holds its bus name would have the bus start a second one.
fcitx_up() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus / \
    org.freedesktop.DBus.NameHasOwner string:org.fcitx.Fcitx5 2>/dev/null | grep -q 'boolean true'
}
for _ in $(seq 1 100); do fcitx_up && break; sleep 0.1; done
fcitx_up || fail "fcitx5 did not come up: $(tail -n3 "$E2E_ARTIFACTS/fcitx5.log")"
sleep 1

export QT_IM_MODULE=fcitx XMODIFIERS=@im=fcitx
start_kalamo
click_writing_button
sleep 0.5
xdotool windowfocus "$MAIN_WID" 2>/dev/null || true
sleep 0.5
fcitx5-remote -s pinyin
sleep 0.3
[ "$(fcitx5-remote -n)" = pinyin ] || fail "fcitx5 did not switch the editor to pinyin: $(fcitx5-remote -n)"
# commit PINYIN: the first candidate, chosen with the space bar.
commit() {
  xdotool type --delay 80 "$1"
  sleep 0.3
  xdotool key space
  sleep 0.5
}
commit nihao
commit shijie
shot "input-method-typed"

copy=$(find "$E2E_DIR/备份" -maxdepth 1 -type f ! -name '.*' | head -n1)
[ -n "$copy" ] || fail "no copy in 备份 after the commits"
iconv -f GB18030 -t UTF-8 "$copy" | tail -n +2 | grep -qx '你好世界' \
  || fail "the copy in 备份 holds '$(iconv -c -f GB18030 -t UTF-8 "$copy" | tail -n +2)'"

# The save dialog is a new window: fcitx5 would give it an input context of its own, and keys
# typed before that context is ready are lost (the slower sanitizer build lost the path's first
# letters). The typing through fcitx5 is done; the path goes in without it.
fcitx5-remote -c
kill "$FCITX_PID" 2>/dev/null || true
wait "$FCITX_PID" 2>/dev/null || true
sleep 0.5
click_writing_button
saved="$E2E_DIR/pinyin.txt"
save_through_dialog "$saved"
body=$(iconv -f GB18030 -t UTF-8 "$saved" | tail -n +2) || fail "the saved file is not GBK"
[ "$body" = "你好世界" ] || fail "the saved text is '$body'"
echo "PASS: pinyin committed through fcitx5 reached the editor, its backup copy and the saved file"
