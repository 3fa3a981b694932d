#!/usr/bin/env bash
# What a file manager or a stale shortcut may hand over on the command line: a deleted file,
# a folder, a FIFO and a dangling link. Each says "无法读取文件：…", starts no writing (so
# closing asks nothing) and leaves the path as it was; the FIFO never keeps the window from
# opening.
source "$(dirname "$0")/lib.sh"
start_x

close_label() {
  click_close_button
}

mkdir "$E2E_DIR/folder.txt"
mkfifo "$E2E_DIR/pipe.txt"
ln -s "$E2E_DIR/gone-target.txt" "$E2E_DIR/dangling.txt"
for name in deleted.txt folder.txt pipe.txt dangling.txt; do
  path="$E2E_DIR/$name"
  before=$(stat -c '%F %i' "$path" 2>/dev/null || echo missing)
  (cd "$E2E_DIR" && exec ./kalamo "$path") &
  KALAMO_PID=$!
  box=$(wait_window '^Kalamo$' 15) || fail "$name: no message"
  sleep 0.5
  shot "unreadable-$name"
  press_return_in "$box"
  MAIN_WID=$(wait_window '^Kalamo7' 15) || fail "$name: the main window did not appear"
  sleep 0.5
  xdotool search --onlyvisible --name '^Kalamo$' >/dev/null 2>&1 && fail "$name: a second message"
  shot_window "unreadable-$name-after"
  close_label
  if ! wait_exit 5; then
    shot "unreadable-$name-question"
    fail "$name: closing did not end Kalamo (a question?)"
  fi
  after=$(stat -c '%F %i' "$path" 2>/dev/null || echo missing)
  [ "$before" = "$after" ] || fail "$name: the path changed from '$before' to '$after'"
  [ ! -e "$E2E_DIR/gone-target.txt" ] || fail "$name: a file was written through the link"
done
echo "PASS: unreadable command-line paths are said, start nothing and stay as they were"
