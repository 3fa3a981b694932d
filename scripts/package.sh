#!/usr/bin/env bash
# Builds Kalamo (Release) and makes its Debian package with CPack; prints the package's path.
# Usage: package.sh [build-folder] [output-folder]; both default to build/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build"}
out=${2:-"$build"}
if [ ! -f "$build/CPackConfig.cmake" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$build" -j"$(nproc)"
mkdir -p "$out"
# CPack's work folder lies under the output folder, so two runs never share it.
(cd "$build" && cpack -G DEB -B "$out" >/dev/null)
deb=$(ls -t "$out"/kalamo_*.deb | head -n1)
echo "$deb"
