#!/usr/bin/env bash
# A month of history seeded into 写作记录.sqlite, then Chinese typed into a new text and saved:
# the day's row holds the characters written (the text's header not among them) and the
# seconds written, and the menu "开始/写作记录" shows the window with the month in it, on the
# ground of the chosen theme (the blue one).
# KALAMO_RECORD_PICTURE=path keeps the window's picture there too (docs/pictures).
source "$(dirname "$0")/lib.sh"
command -v sqlite3 >/dev/null || { echo "SKIP: no sqlite3 program"; exit 77; }
db="$E2E_DIR/写作记录.sqlite"
today=$(date +%F)
{
  echo "CREATE TABLE days(day TEXT PRIMARY KEY, chars INTEGER NOT NULL, seconds INTEGER NOT NULL);"
  for back in $(seq 1 30); do
    [ "$back" = 9 ] && continue  # a day without writing
    chars=$(( (back * 397) % 2100 + 150 ))
    echo "INSERT INTO days VALUES('$(date -d "-$back day" +%F)', $chars, $((chars * 3)));"
  done
} | sqlite3 "$db"

# The blue theme, stored as R + 256 G + 65536 B.
printf '[软件设置]\r\n高度=838\r\n宽度=1119\r\n状态栏=隐藏\r\n自动保存=真\r\n按钮类型=4\r\n[文本设置]\r\n背景颜色=%s\r\n文本颜色=1\r\nfirst=真\r\n' \
  $((0x57 + 256 * 0xAB + 65536 * 0xFF)) | iconv -f UTF-8 -t GB18030 >"$E2E_DIR/setting.ini"

start_x
start_kalamo
click_writing_button
sleep 0.5
xmodmap -e "keycode 250 = U5199" -e "keycode 251 = U4F5C"
sleep 0.3
xdotool key --delay 80 U5199 U4F5C U5199 U4F5C U5199 U4F5C
sleep 2
click_writing_button
save_through_dialog "$E2E_DIR/chapter.txt"
sleep 0.5

row=$(sqlite3 "$db" "SELECT chars || ' ' || seconds FROM days WHERE day = '$today'")
read -r chars seconds <<<"$row"
[ "${chars:-}" = 6 ] || fail "today's row is '$row', not 6 characters"
[ "${seconds:-0}" -ge 1 ] || fail "today's row holds no seconds: '$row'"
days=$(sqlite3 "$db" "SELECT count(*) FROM days")
[ "$days" = 30 ] || fail "the record holds $days days, not the 29 seeded and today"

click_at 18 48  # the menu "开始"
sleep 0.5
# Not writing: 打开文件, 打开新窗口, 新建, then 字数统计 (编辑 is disabled) and 写作记录.
xdotool key Down Down Down Down Down Return
record=$(wait_window '^写作记录$' 10) || fail "the menu opened no record window"
sleep 1
import -window "$record" "$E2E_ARTIFACTS/writing-record.png" 2>/dev/null
ground=$(convert "$E2E_ARTIFACTS/writing-record.png" -format "%[hex:p{700,8}]" info: | cut -c1-6)
[ "$ground" = 57ABFF ] || fail "the record window's ground is #$ground, not the theme's #57ABFF"
[ -n "${KALAMO_RECORD_PICTURE:-}" ] && cp "$E2E_ARTIFACTS/writing-record.png" "$KALAMO_RECORD_PICTURE"
echo "PASS: today's row holds $chars characters and $seconds seconds; the window opened from the menu"
