#!/usr/bin/env bash
# Schedule writing from the start button's menu, F4: "9" into the hour box, a click into the
# content box, "abc", F4 again (the open window keeps what was typed), Enter. Saved, the text
# ends with today's entry. Then a shopping list, F6: "tea", Tab, "3.5", Tab (the quantity's
# "1" vanishes), "2", Enter; F6: "salt", "0.51", "1", "添加换行符" ticked, F6 again (kept),
# "添加清单"; F6 and "计算总价格". Saved, the text ends with the items and their total to the fen.
source "$(dirname "$0")/lib.sh"
start_x
start_kalamo

# start_mode DOWNS: the writing menu of the start button, DOWNS entries down.
start_mode() {
  click_writing_button "$MAIN_WID" 3
  sleep 0.5
  for _ in $(seq 1 "$1"); do xdotool key Down; done
  xdotool key Return
  sleep 0.7
}

# tool_window NAME: waits for that window of Kalamo's and prints its id.
tool_window() {
  local wid
  for _ in $(seq 1 50); do
    wid=$(xdotool search --all --onlyvisible --pid "$KALAMO_PID" --name "$1" 2>/dev/null | head -n1 || true)
    [ -n "$wid" ] && { sleep 0.5; echo "$wid"; return 0; }
    sleep 0.1
  done
  return 1
}

# save_text NAME: stops writing through the save dialog and prints the text as UTF-8.
save_text() {
  click_writing_button
  save_through_dialog "$E2E_DIR/$1"
  sleep 0.5
  iconv -f GB18030 -t UTF-8 "$E2E_DIR/$1" | tr -d '\r' || fail "$1 is not GBK"
}

start_mode 4
xdotool key F4
schedule=$(tool_window '^添加一个日程$') || fail "F4 opened no schedule window"
xdotool type --delay 40 "9"
xdotool mousemove --window "$schedule" 205 92 click 1
sleep 0.3
xdotool type --delay 40 "abc"
xdotool key F4
sleep 0.7
shot "schedule-window"
xdotool key Return
sleep 0.5
today=$(date +%Y年%-m月%-d日)
text=$(save_text schedule.txt)
[[ "$text" == *"###########[$today 9时*分]### abc" ]] || fail "schedule text is '$text'"

start_mode 5
xdotool key F6
shopping=$(tool_window '^添加一个购物项目v1.1$') || fail "F6 opened no shopping window"
xdotool type --delay 40 "tea"
xdotool key Tab
xdotool type --delay 40 "3.5"
xdotool key Tab
xdotool type --delay 40 "2"
shot "shopping-window"
xdotool key Return
sleep 0.5
xdotool key F6
shopping=$(tool_window '^添加一个购物项目v1.1$') || fail "F6 did not open the shopping window again"
xdotool type --delay 40 "salt"
xdotool key Tab
xdotool type --delay 40 "0.51"
xdotool key Tab
xdotool type --delay 40 "1"
xdotool mousemove --window "$shopping" 20 95 click 1
xdotool key F6
sleep 0.7
shot "shopping-window-kept"
xdotool mousemove --window "$shopping" 178 95 click 1
sleep 0.5
xdotool key F6
shopping=$(tool_window '^添加一个购物项目v1.1$') || fail "F6 did not open the shopping window a third time"
xdotool mousemove --window "$shopping" 274 95 click 1
sleep 0.5
text=$(save_text shopping.txt)
expected="[购物清单 #商品名称： tea   #商品数量： 2   #预计价格： 7元]### "$'\n'"[购物清单 #商品名称： salt   #商品数量： 1   #预计价格： 0.51元]###[购物清单 #预计总计： 7.51元]###"
[[ "$text" == *"$expected" ]] || fail "shopping text is '$text'"
echo "PASS: a schedule entry and a priced item with its total, typed into the real windows"
