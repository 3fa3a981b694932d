#!/usr/bin/env bash
# The Debian package: CPack makes it with computed dependencies; its desktop entry and its
# AppStream metadata pass their validators and agree with each other, the icon and the version;
# unpacked into a throw-away root it starts as an ordinary user (root ignores permissions),
# from the home folder as a file manager starts it, and meets the first-run wizard. It keeps its
# files in the user's folders, never in its install folder: the wizard done once, the second
# start goes straight to the main window, and the typed text lands in ~/.local/share/kalamo/备份/.
if [ "$(id -u)" != 0 ]; then
  echo "SKIP: only root can start the installed program as another user (nobody)"
  exit 77
fi
E2E_FIRST_RUN=1
source "$(dirname "$0")/lib.sh"
repo=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "$(dirname "$E2E_BIN")" && pwd)
T=$E2E_DIR
chmod 755 "$T"  # the ordinary user must reach the unpacked root

deb=$(bash "$repo/scripts/package.sh" "$build" "$T/deb" | tail -n1)
[ -f "$deb" ] || fail "cpack made no package"
dpkg-deb -c "$deb" | awk '{print $6}' >"$T/files"
cp "$T/files" "$E2E_ARTIFACTS/package-files.txt"
has() { grep -qx "./$1" "$T/files" || fail "the package lacks /$1"; }

# Names that must agree: the desktop entry's file, its icon, the metadata's id and launchable.
desktop=$(grep -E '^\./usr/share/applications/[^/]+\.desktop$' "$T/files" | head -n1)
[ -n "$desktop" ] || fail "the package has no desktop entry"
id=$(basename "$desktop" .desktop)
[[ $id =~ ^[a-z]+\.[a-z0-9_-]+(\.[A-Za-z0-9_-]+)+$ ]] || fail "the desktop id '$id' is not reverse-DNS"
has usr/bin/kalamo
has "usr/share/metainfo/$id.metainfo.xml"
has usr/share/man/man1/kalamo.1.gz
has usr/share/man/zh_CN/man1/kalamo.1.gz
has usr/share/doc/kalamo/user-guide.html
has "usr/share/icons/hicolor/scalable/apps/$id.svg"
for size in 16 24 32 48 64 128 256 512; do has "usr/share/icons/hicolor/${size}x$size/apps/$id.png"; done

root=$T/root
dpkg-deb -x "$deb" "$root"
chmod -R go-w "$root"
entry=$root/usr/share/applications/$id.desktop
meta=$root/usr/share/metainfo/$id.metainfo.xml
desktop-file-validate "$entry" >"$T/desktop.log" 2>&1 || fail "desktop-file-validate: $(cat "$T/desktop.log")"
appstreamcli validate --no-net "$meta" >"$T/meta.log" 2>&1 ||
  fail "appstreamcli validate: $(cat "$T/meta.log")"
cat "$T/desktop.log" "$T/meta.log" >"$E2E_ARTIFACTS/package-validators.txt"
value() { grep -m1 "^$1=" "$entry" | cut -d= -f2-; }
[ "$(value Exec)" = "kalamo %f" ] || fail "Exec is '$(value Exec)'"
[ "$(value MimeType)" = "text/plain;" ] || fail "MimeType is '$(value MimeType)'"
[ "$(value Icon)" = "$id" ] || fail "Icon '$(value Icon)' names no installed icon"
grep -q '^Name\[zh_CN\]=' "$entry" && grep -q '^Comment\[zh_CN\]=' "$entry" || fail "no Chinese name or comment"
grep -q "<id>$id</id>" "$meta" || fail "the metadata's id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$meta" ||
  fail "the metadata launches another desktop entry"
grep -q '<summary xml:lang="zh-CN">' "$meta" || fail "no Chinese summary"
# Every screenshot is a picture of the repository, named by its path there.
shots=$(grep -o '<image>[^<]*</image>' "$meta" | sed 's|<image>.*/docs/|docs/|; s|</image>||')
[ -n "$shots" ] || fail "the metadata shows no screenshot"
for shot in $shots; do [ -f "$repo/$shot" ] || fail "the screenshot $shot is not in the repository"; done
# Each PNG is the size its folder names (the width and height of its IHDR chunk).
for png in "$root"/usr/share/icons/hicolor/*x*/apps/"$id".png; do
  size=$(basename "$(dirname "$(dirname "$png")")")
  got=$(od -An -tu1 -j16 -N8 "$png" | awk '{print $3*256+$4 "x" $7*256+$8}')
  [ "$got" = "$size" ] || fail "$png is $got"
done

# One version: CMake's project(VERSION) is the package's, the metadata's and the man page's.
version=$(sed -nE 's/^project\(kalamo VERSION ([0-9.]+).*/\1/p' "$repo/CMakeLists.txt")
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "package version $(dpkg-deb -f "$deb" Version)"
grep -q "<release version=\"$version\"" "$meta" || fail "the metadata's release is not $version"
for page in "$root"/usr/share/man/man1/kalamo.1.gz "$root"/usr/share/man/zh_CN/man1/kalamo.1.gz; do
  zcat "$page" | head -n1 | grep -qF "Kalamo $version" || fail "$page names another version"
  if command -v man >/dev/null; then
    warnings=$(LANG=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "$page: $warnings"
  fi
done
depends=$(dpkg-deb -f "$deb" Depends)
[[ $depends == *libqt6widgets6* && $depends == *libc6* ]] || fail "dependencies not computed: $depends"

# The ordinary user, with a home of its own and no XDG folders set, started from that home.
home=$T/home
mkdir -p "$home" "$T/rt"
chown nobody:nogroup "$home" "$T/rt"
chmod 700 "$T/rt"
touch "$T/before"
start_x
# A sanitizer build keeps its options (the leak suppressions) through the emptied environment.
sanitizer_env=()
for name in ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS; do
  [ -n "${!name:-}" ] && sanitizer_env+=("$name=${!name}")
done
run_installed() {
  (cd "$home" && exec env -i DISPLAY="$DISPLAY" HOME="$home" XDG_RUNTIME_DIR="$T/rt" \
    PATH=/usr/bin:/bin LANG="${LANG:-C.UTF-8}" "${sanitizer_env[@]}" \
    setpriv --reuid=nobody --regid=nogroup --clear-groups "$root/usr/bin/kalamo" "$@") \
    2>>"$E2E_ARTIFACTS/installed-stderr.log" &
  KALAMO_PID=$!
}
leftovers() { (cd "$home" && find . -mindepth 1 | sort | tr '\n' ' '); }

run_installed
WIZARD=$(wait_window '^第一次使用$' 20) || fail "the first start of the installed copy shows no wizard"
MAIN_WID=$WIZARD
sleep 0.5
import -window "$WIZARD" "$E2E_ARTIFACTS/installed-first-start.png" 2>/dev/null || true

accept_agreement_and_start "$WIZARD"
end_in_order
config=$home/.config/kalamo
data=$home/.local/share/kalamo
echo "after the wizard the home holds: $(leftovers)"
[ -f "$config/setting.ini" ] || fail "no setting.ini in ~/.config/kalamo; the home holds: $(leftovers)"
iconv -c -f GB18030 -t UTF-8 "$config/setting.ini" | tr -d '\r' | grep -qx 'first=真' ||
  fail "the wizard's end is not stored in ~/.config/kalamo/setting.ini"
[ ! -e "$home/setting.ini" ] || fail "a second setting.ini in the working folder"

run_installed
MAIN_WID=$(wait_window '^Kalamo7' 20) || fail "the second start shows no main window"
sleep 1
xdotool search --onlyvisible --name '^第一次使用$' >/dev/null 2>&1 && fail "the wizard came back"
click_writing_button
sleep 0.5
xdotool type --delay 30 "kept for good"
for _ in $(seq 1 30); do
  grep -rqs "kept for good" "$data/备份" && break
  sleep 0.1
done
grep -rqs "kept for good" "$data/备份" || fail "no backup in ~/.local/share/kalamo/备份; the home holds: $(leftovers)"
[ "$(stat -c %a "$data")" = 700 ] || fail "~/.local/share/kalamo is open to others"
end_in_order

# A text file opened from the file manager: no reset question, the main window at once.
printf 'hello\r\n' >"$home/note.txt"
chown nobody:nogroup "$home/note.txt"
run_installed "$home/note.txt"
MAIN_WID=$(wait_window '^Kalamo7' 20) || fail "a double-clicked file shows no main window"
sleep 1
dialog=$(wait_dialog 2) && fail "a double-clicked file meets a question: $(xdotool getwindowname "$dialog")"
end_in_order
written=$(find "$root" -newer "$T/before" | tr '\n' ' ')
[ -z "$written" ] || fail "the installed copy wrote into its install folder: $written"
echo "PASS: package built, validated, consistent; the installed copy keeps its settings and backups in the user's folders"
