#!/usr/bin/env bash
# Each software theme with a top picture, as stored by an earlier run: the editor takes the
# theme's background colour, the top picture shows in its strip, and a screenshot of each
# is kept (docs/pictures/theme-*.png come from these).
source "$(dirname "$0")/lib.sh"
start_x
mkdir -p "$XDG_CONFIG_HOME/kalamo"
printf '[kalamo]\ndizhi=%s\n' "$E2E_DIR" > "$XDG_CONFIG_HOME/kalamo/machine.ini"

# pixel X Y: the colour at a place of the main window, as #RRGGBB.
pixel() {
  import -window "$MAIN_WID" "$E2E_DIR/window.png" 2>/dev/null
  convert "$E2E_DIR/window.png" -format "%[hex:p{$1,$2}]" info: | cut -c1-6
}

# theme, its background as stored (R + 256 G + 65536 B) and as seen, top picture entry, text
# colour entry (black on the light grounds, where white would not read)
while read -r theme stored seen picture text; do
  chmod u+w "$E2E_DIR/setting.ini" 2>/dev/null || true
  printf '[文本设置]\nfirst=真\n背景颜色=%s\n文本颜色=%s\n[软件设置]\n宽度=1119\n高度=838\n按钮类型=%s\n顶图类型=%s\n' \
    "$stored" "$text" "$theme" "$picture" | iconv -f UTF-8 -t GB18030 > "$E2E_DIR/setting.ini"
  start_kalamo
  sleep 1
  shot "theme-$theme"
  ground=$(pixel 900 600)
  [ "$ground" = "$seen" ] || fail "theme $theme: the editor is #$ground, not #$seen"
  strip=$(pixel 500 20)
  [ "$strip" != "$seen" ] || fail "theme $theme: no top picture at the top"
  cp "$E2E_DIR/window.png" "$E2E_ARTIFACTS/theme-$theme-window.png"
  kill "$KALAMO_PID"
  wait "$KALAMO_PID" 2>/dev/null || true
  KALAMO_PID=""
done <<'THEMES'
0 0 000000 1 0
1 4831749 05BA49 5 1
2 255 FF0000 3 1
3 377594 FAC205 6 1
4 16755543 57ABFF 4 1
THEMES
echo "PASS: five themes with their top pictures"
