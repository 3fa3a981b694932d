#!/usr/bin/env bash
# On the settings panel a new user picks the theme 中国红, the top picture 天隙流光 (declining
# the recommended colours) and 软件透明: the window turns red with the picture on top and
# translucent at once, and "确定" stores the choices.
source "$(dirname "$0")/lib.sh"
start_x
mkdir -p "$XDG_CONFIG_HOME/kalamo"
printf '[kalamo]\ndizhi=%s\n' "$E2E_DIR" > "$XDG_CONFIG_HOME/kalamo/machine.ini"
printf '[文本设置]\nfirst=真\n[软件设置]\n宽度=1119\n高度=838\n' | iconv -f UTF-8 -t GB18030 > "$E2E_DIR/setting.ini"

pixel() {
  import -window "$MAIN_WID" "$E2E_DIR/window.png" 2>/dev/null
  convert "$E2E_DIR/window.png" -format "%[hex:p{$1,$2}]" info: | cut -c1-6
}
stored() {
  iconv -c -f GB18030 -t UTF-8 "$E2E_DIR/setting.ini" | tr -d '\r' | grep "^$1=" | cut -d= -f2
}
# choose_entry X Y STEPS: opens the list at that place and moves STEPS entries down.
choose_entry() {
  click_at "$1" "$2"
  sleep 0.5
  for _ in $(seq 1 "$3"); do xdotool key Down; done
  xdotool key Return
  sleep 0.7
}

start_kalamo
click_at 18 48  # the start menu; "设置（F8）" is next to last
xdotool key Up Up Return
sleep 1
choose_entry 475 370 2  # 软件主题: 中国红 (free for a while)
[ "$(pixel 150 700)" = FF0000 ] || fail "the editor did not turn red: #$(pixel 150 700)"
choose_entry 475 341 1  # 顶部图片: 天隙流光
question=$(wait_dialog 5) || fail "no question about the recommended colours"
xdotool windowfocus "$question" 2>/dev/null || true
sleep 0.3
xdotool key Escape  # No: keep the theme's colour
sleep 0.7
[ "$(pixel 150 700)" = FF0000 ] || fail "declining changed the colour: #$(pixel 150 700)"
[ "$(pixel 560 8)" != FF0000 ] || fail "no top picture"
click_at 389 558  # 软件透明
opacity=$(xprop -id "$MAIN_WID" _NET_WM_WINDOW_OPACITY | awk '{print $3}')
alpha=$(awk -v o="${opacity:-0}" 'BEGIN { printf "%d", o * 255 / 4294967295 + 0.5 }')
[ "$alpha" = 220 ] || fail "the window's opacity is '$opacity' ($alpha of 255)"
[ "$(stored 透明化)" = 真 ] || fail "透明化 was not stored at once"
shot "theme-panel"
click_at 765 587  # 确定
for key in 按钮类型:2 顶图类型:1 背景颜色:255 文本颜色:1; do
  [ "$(stored "${key%%:*}")" = "${key#*:}" ] || fail "${key%%:*} is '$(stored "${key%%:*}")'"
done
echo "PASS: theme, top picture and translucency chosen on the panel and stored"
