#!/usr/bin/env bash
# Keys that must act on the real window: with writing off, F5 and Ctrl+F answer with their
# refusals although "编辑" is greyed; a file named on the command line (writing on, "编辑"
# greyed) takes F5 and Ctrl+L; a selection dragged inside the editor moves, it is not copied,
# and one dragged out onto the title box drops nothing; a click on the statistics window hands
# the focus back to the editor.
# The editor's text is read from the copy that 自动保存 keeps in 备份.
source "$(dirname "$0")/lib.sh"
start_x

# dialog_count: the visible windows of Kalamo's other than the main window.
dialog_count() {
  local n=0 wid
  for wid in $(xdotool search --onlyvisible --pid "$KALAMO_PID" 2>/dev/null || true); do
    [ "$wid" = "$MAIN_WID" ] && continue
    w=$(xdotool getwindowgeometry "$wid" 2>/dev/null | awk '/Geometry/ {split($2, g, "x"); print g[1]}')
    [ "${w:-0}" -gt 100 ] && n=$((n + 1))
  done
  echo "$n"
}

# refusal KEY NAME: the key, pressed in the title box with writing off, opens a message box.
refusal() {
  click_at 400 48
  xdotool key "$1"
  local box
  box=$(wait_dialog 5) || fail "$1 with writing off showed nothing"
  sleep 0.5
  shot "shortcut-refusal-$2"
  xdotool windowfocus "$box" 2>/dev/null || true
  xdotool key Return
  sleep 0.5
  [ "$(dialog_count)" = 0 ] || fail "the message of $1 did not close"
}

# the_copy TITLE: the editor's text as 自动保存 last copied it, in UTF-8.
the_copy() {
  iconv -f GB18030 -t UTF-8 "$E2E_DIR/备份/$1.txt" 2>/dev/null || true
}

start_kalamo
refusal F5 time
refusal ctrl+f find
kill "$KALAMO_PID"
wait_exit 10 || fail "Kalamo did not end"

# A file named on the command line, as a file manager opens it.
printf 'ab' >"$E2E_DIR/chapter.txt"
start_kalamo "$E2E_DIR/chapter.txt"
click_at 600 400
xdotool key ctrl+End F5
sleep 0.3
xdotool key ctrl+l
sleep 0.8
shot "shortcuts-command-line-file"
copy=$(the_copy chapter | tr -d '\r')
echo "$copy" | head -n1 | grep -Eq '^ab [0-9]{4}年[0-9]+月[0-9]+日 [0-9]+：[0-9]+：[0-9]+ $' ||
  fail "F5 inserted no time: $(printf '%s' "$copy" | od -c | head)"
echo "$copy" | grep -q -- '-分割线-' || fail "Ctrl+L inserted no divider: $copy"
kill "$KALAMO_PID"
wait_exit 10 || fail "Kalamo did not end"

# drag_in_window X1 Y1 X2 Y2: a left-button drag in the main window, in small steps.
drag_in_window() {
  xdotool mousemove --window "$MAIN_WID" "$1" "$2" mousedown 1
  sleep 0.3
  for step in 4 8 12 16 20 24 30 40 60 80 100; do
    xdotool mousemove --window "$MAIN_WID" $(($1 + ($3 - $1) * step / 100)) $(($2 + ($4 - $2) * step / 100))
    sleep 0.1
  done
  xdotool mousemove --window "$MAIN_WID" "$3" "$4"
  sleep 0.3
  xdotool mouseup 1
  sleep 0.8
}

# A drag inside the editor: "abc" on the second line, selected and dragged behind "def".
# The statistics window is shown beside the main window.
printf '[软件设置]\r\n高度=838\r\n宽度=1119\r\n状态栏=隐藏\r\n自动保存=真\r\n显示统计=真\r\n[文本设置]\r\nfirst=真\r\n' |
  iconv -f UTF-8 -t GB18030 >"$E2E_DIR/setting.ini"
start_kalamo
click_at 400 48
xdotool type --delay 30 "t"
xdotool key Return
sleep 0.7
xdotool type --delay 30 "abc"
xdotool key Return
xdotool type --delay 30 "def"
xdotool key Up Home shift+End
sleep 0.5
shot "drag-selected"
[ "$(the_copy t)" = "$(printf 't\r\nabc\r\ndef')" ] || fail "typed: $(the_copy t | od -c)"
# Places in the window at the 16-point font: the first line's middle is 85 pixels down and
# the lines are 31 apart. The press lands inside "abc", the drop behind "def".
line=31
y2=$((85 + line))
y3=$((y2 + line))
drag_in_window 20 "$y2" 90 "$y3"
shot "drag-moved"
moved=$(the_copy t)
[ "$moved" = "$(printf 't\r\n\r\ndefabc')" ] ||
  fail "after the drag the editor holds: $(printf '%s' "$moved" | od -c | head)"

# A click on the statistics window hands the focus back: what is typed next is in the editor.
stats=$(wait_window '^字数统计$' 5) || fail "no statistics window"
xdotool mousemove --window "$stats" 40 40 click 1
sleep 0.8
xdotool type --delay 40 "z"
sleep 0.8
shot "statistics-clicked-then-typed"
[ "$(the_copy t)" = "$(printf 't\r\n\r\ndefabcz')" ] ||
  fail "typing after a click on the statistics window: $(the_copy t | od -c | head)"

# The last line dragged out of the editor onto the title box: nothing is dropped anywhere.
xdotool key Home shift+End
sleep 0.3
drag_in_window 30 "$y3" 500 48
shot "drag-out-of-the-editor"
[ "$(the_copy t)" = "$(printf 't\r\n\r\ndefabcz')" ] ||
  fail "after a drag onto the title box: $(the_copy t | od -c | head)"
kill "$KALAMO_PID"
wait_exit 10 || fail "Kalamo did not end"
echo "PASS: refusals with writing off, F5 and Ctrl+L after a command-line open, a drag moves," \
  "a drag out of it drops nothing, the statistics window hands the focus back"
