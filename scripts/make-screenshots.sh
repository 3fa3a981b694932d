#!/usr/bin/env bash
# Re-makes the README's screenshots in docs/pictures: builds Kalamo, runs the end-to-end
# scripts that photograph the windows under Xvfb and copies their pictures. Run as root, as
# the end-to-end tests are.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$repo/build}
pictures=$repo/docs/pictures
cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target kalamo >/dev/null
shots=$(mktemp -d /tmp/kalamo-screenshots-XXXXXX)
trap 'rm -rf "$shots"' EXIT
for script in first_run_wizard background_picture themes writing_record daily_points; do
  echo "running $script"
  bash "$repo/tests/e2e/test_$script.sh" "$build/kalamo" "$shots" >/dev/null ||
    echo "test_$script.sh did not pass; its pictures may be missing" >&2
done
bash "$repo/tests/e2e/shots_writing.sh" "$build/kalamo" "$shots" >/dev/null ||
  echo "shots_writing.sh did not finish; its pictures may be missing" >&2
copy() { [ -f "$shots/$1" ] && cp "$shots/$1" "$pictures/$2" && echo "docs/pictures/$2"; }
copy background-picture-window.png background-picture.png || echo "no background picture" >&2
for name in first-run-wizard agreement-window first-run-sequence writing-record; do
  copy "$name.png" "$name.png" || echo "no $name.png was made" >&2
done
copy writing-chapter.png writing-chapter.png || echo "no chapter picture" >&2
copy writing-diary-window.png writing-diary.png || echo "no diary picture" >&2
for theme in 0 1 2 3 4; do copy "theme-$theme-window.png" "theme-$theme.png" || true; done
copy settings-panel-functions-window.png settings-panel-functions.png || true
copy settings-panel-page-1-window.png settings-panel-app-centre.png || true
copy settings-panel-page-2-window.png settings-panel-task-board.png || true
copy settings-panel-page-3-window.png settings-panel-support.png || true
