#!/usr/bin/env bash
# A copy installed under a prefix its user cannot write, started by an ordinary user from
# their home (as a file manager starts it; root would ignore the permissions): the first
# start shows the wizard, keeps everything in ~/.config/kalamo and ~/.local/share/kalamo
# (folders private to the user), a typed text with 自动保存 on lands in the data folder's
# 备份, and the second start asks nothing.
E2E_FIRST_RUN=1
source "$(dirname "$0")/lib.sh"
build=$(dirname "$E2E_BIN")
prefix=$E2E_DIR/prefix/usr
home=$E2E_DIR/home
cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install failed"
chmod 755 "$E2E_DIR" && chmod -R go-w,a+rX "$E2E_DIR/prefix"
mkdir -p "$home" "$E2E_DIR/rt"
chown nobody:nogroup "$home" "$E2E_DIR/rt" && chmod 700 "$home" "$E2E_DIR/rt"
start_x

# The user's own environment: no XDG folders named, the working directory is home.
start_as_user() {
  (cd "$home" && exec env -i PATH=/usr/bin:/bin LANG=C.UTF-8 DISPLAY="$DISPLAY" HOME="$home" \
    XDG_RUNTIME_DIR="$E2E_DIR/rt" setpriv --reuid=nobody --regid=nogroup --clear-groups \
    "$prefix/bin/kalamo") 2>>"$E2E_ARTIFACTS/installed-stderr.log" &
  KALAMO_PID=$!
}
mode_of() { stat -c %a "$1" 2>/dev/null; }

start_as_user
WIZARD=$(wait_window '^第一次使用$' 20) || fail "the first start did not show the wizard"
[ "$(stat -c %U /proc/$KALAMO_PID)" = nobody ] || fail "Kalamo does not run as the user"
MAIN_WID=$WIZARD
sleep 0.5
accept_agreement_and_start "$WIZARD"

config=$home/.config/kalamo
data=$home/.local/share/kalamo
settings=$(iconv -c -f GB18030 -t UTF-8 "$config/setting.ini" 2>/dev/null | tr -d '\r')
grep -qx 'first=真' <<<"$settings" || fail "no first=真 in $config/setting.ini: $settings"
grep -qx "dizhi=$config" "$config/machine.ini" || fail "dizhi: $(cat "$config/machine.ini")"
for folder in "$home/.config" "$config" "$home/.local" "$home/.local/share" "$data"; do
  [ "$(mode_of "$folder")" = 700 ] || fail "$folder is $(mode_of "$folder"), not 700"
done
[ -e "$home/setting.ini" ] && fail "a second setting.ini in the working directory"
[ "$(ls -A "$prefix/bin")" = kalamo ] || fail "files beside the program: $(ls -A "$prefix/bin")"

# 开始写作, then a few keys: the copy follows into the data folder.
click_writing_button
sleep 0.5
xdotool type --delay 40 "kept words"
sleep 1
copy=$(find "$data/备份" -maxdepth 1 -type f -name '*.txt' 2>/dev/null | head -n1)
[ -n "$copy" ] || fail "no copy in $data/备份: $(ls -AR "$home" | tr '\n' ' ')"
grep -q 'kept words' "$copy" || fail "the copy does not hold the typed text: $(cat "$copy")"
shot "installed-first-start"
kill "$KALAMO_PID"
wait_exit 10 || fail "Kalamo did not end on SIGTERM"

start_as_user
MAIN_WID=$(wait_window '^Kalamo7' 20) || fail "the second start did not open the main window"
sleep 1.5
xdotool search --onlyvisible --name '^第一次使用$' >/dev/null 2>&1 && fail "the wizard came back"
dialog=$(wait_dialog 2) && fail "the second start asked: $(xdotool getwindowname "$dialog")"
shot "installed-second-start"
kill "$KALAMO_PID"
wait_exit 10 || fail "Kalamo did not end on SIGTERM"
echo "PASS: installed copy as an ordinary user: wizard once, files in the XDG folders, backup kept"
