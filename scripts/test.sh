#!/usr/bin/env bash
# Installs what is missing, builds and runs every test; then builds the whole suite again
# with AddressSanitizer and UndefinedBehaviorSanitizer (build-asan/) and runs it there,
# end-to-end runs included. Ends with ctest's summary of the sanitizer run; fails when
# either run fails.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh"
status=0
(cd "$root/build" && ctest --output-on-failure -j2) || status=1
bash "$root/scripts/test-sanitizers.sh" || status=1
exit "$status"
