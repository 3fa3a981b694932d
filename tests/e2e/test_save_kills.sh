#!/usr/bin/env bash
# A 20 MB chapter opened from the command line, one character added, saved while closing,
# and Kalamo killed (SIGKILL) at a random moment of the save: every time the file is the old
# text or the new one, whole. The temporaries the killed saves left are swept by the next
# save once they are older than a minute. KALAMO_SAVE_KILLS sets the number of kills (20).
source "$(dirname "$0")/lib.sh"
kills=${KALAMO_SAVE_KILLS:-20}
start_x

chapter="$E2E_DIR/chapter.txt"
old="$E2E_DIR/old.bin"
new="$E2E_DIR/new.bin"
# 20 MB of GBK lines, CR LF ended, so that "x" typed at the end is the new text's last byte.
printf '他说：“我们明天再写第一章。”这是一行长长的文字，足够让保存花一些时间。\r\n' |
  iconv -f UTF-8 -t GBK >"$E2E_DIR/line.bin"
while [ "$(stat -c %s "$E2E_DIR/line.bin")" -lt $((20 << 20)) ]; do
  cat "$E2E_DIR/line.bin" "$E2E_DIR/line.bin" >"$E2E_DIR/line2.bin"
  mv "$E2E_DIR/line2.bin" "$E2E_DIR/line.bin"
done
mv "$E2E_DIR/line.bin" "$old"
{ cat "$old"; printf 'x'; } >"$new"

close_label() {
  click_close_button
}

# edit_and_close: adds "x" at the end and answers "是" to the question that closing asks.
edit_and_close() {
  start_kalamo "$chapter"
  sleep 1
  xdotool key --delay 50 ctrl+End x
  sleep 0.5
  close_label
  local question
  question=$(wait_window '^Kalamo$' 20) || fail "no overwrite question"
  press_return_in "$question"
}

temporaries() {
  find "$E2E_DIR" -maxdepth 1 -name '.chapter.txt.tmp*' | wc -l
}

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# One save without a kill measures how long a save takes from "是" to the new file.
cp "$old" "$chapter"
edit_and_close
started=$(now_ms)
size=$(stat -c %s "$old")
for _ in $(seq 1 3000); do
  [ "$(stat -c %s "$chapter")" != "$size" ] && break
  sleep 0.01
done
save_ms=$(($(now_ms) - started))
wait_exit 30 || fail "Kalamo did not end after the measured save"
cmp -s "$chapter" "$new" || fail "the measured save did not write the new text"
echo "a save from the answer to the new file: $save_ms ms"

during=0
swept_before=0
olds=0
news=0
for round in $(seq 1 "$kills"); do
  cp "$old" "$chapter"
  edit_and_close
  # The kill falls at a random moment of a save's time.
  sleep "$(awk -v r="$RANDOM" -v t="$save_ms" 'BEGIN { printf "%.3f", (r % 1000) * t / 1000000 }')"
  [ "$(temporaries)" -gt "$swept_before" ] && during=$((during + 1))
  kill -KILL "$KALAMO_PID" 2>/dev/null || true
  wait "$KALAMO_PID" 2>/dev/null || true
  KALAMO_PID=""
  if cmp -s "$chapter" "$old"; then
    olds=$((olds + 1))
  elif cmp -s "$chapter" "$new"; then
    news=$((news + 1))
  else
    fail "kill $round: the chapter is neither the old text nor the new ($(stat -c %s "$chapter") bytes)"
  fi
  swept_before=$(temporaries)
done
echo "kills: $kills, old text kept: $olds, new text whole: $news, while a save was writing: $during"
[ "$during" -ge 1 ] || fail "only $during of $kills kills fell while a save was writing"

# The next save sweeps what the killed ones left, once they are older than a minute.
left=$(temporaries)
find "$E2E_DIR" -maxdepth 1 -name '.chapter.txt.tmp*' -exec touch -d '2 minutes ago' {} +
cp "$old" "$chapter"
edit_and_close
wait_exit 30 || fail "Kalamo did not end after the save"
cmp -s "$chapter" "$new" || fail "the last save did not write the new text"
[ "$(temporaries)" = 0 ] || fail "$(temporaries) of $left stale temporaries are still there after a save"
echo "PASS: $kills kills during saves of a 20 MB chapter; always whole; $left temporaries swept"
