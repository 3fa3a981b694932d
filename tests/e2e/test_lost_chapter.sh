#!/usr/bin/env bash
# Starting a chapter again under the title of its backup keeps the backup's text as a
# generation in 备份/<title>/ instead of overwriting it; F9 "清空正在编辑" then clears the new
# text from the editor, and that text is kept in the history too.
source "$(dirname "$0")/lib.sh"
start_x
mkdir -p "$E2E_DIR/备份"
printf 'chapter1\r\nlast night, the whole chapter' > "$E2E_DIR/备份/chapter1.txt"

start_kalamo
click_at 300 48
xdotool type --delay 40 "chapter1"
xdotool key Return
sleep 0.5
xdotool type --delay 40 "written today"
sleep 1
xdotool key F9
for round in 1 2; do
  box=$(wait_window '^Kalamo$' 10) || fail "no F9 question $round"
  press_return_in "$box"
  sleep 0.5
done
shot "after-f9"
history="$E2E_DIR/备份/chapter1"
[ -d "$history" ] || fail "no history folder; 备份 holds: $(ls -A "$E2E_DIR/备份" | tr '\n' ' ')"
grep -lqa "last night, the whole chapter" "$history"/* \
  || fail "the earlier backup was not kept: $(ls -A "$history" | tr '\n' ' ')"
grep -lqa "written today" "$history"/* || fail "the text cleared by F9 was not kept"
mode=$(stat -c %a "$E2E_DIR/备份")
[ "$mode" = 700 ] || fail "备份 has mode $mode"
for file in "$history"/*; do
  [ "$(stat -c %a "$file")" = 600 ] || fail "$(basename "$file") has mode $(stat -c %a "$file")"
done
echo "PASS: the earlier backup and the cleared text are both in the history, private"
