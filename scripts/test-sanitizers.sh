#!/usr/bin/env bash
# The whole suite under AddressSanitizer and UndefinedBehaviorSanitizer, in build-asan/:
# assertions on, any report fails its test, the leak check on (leaks inside the system's
# libraries at exit are listed in tests/lsan-suppressions.txt). The kill tests run fewer
# rounds here: they prove whole files, which the normal run does at full length.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$root" -B "$root/build-asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKALAMO_SANITIZE=ON \
  -DKALAMO_BENCH=OFF -DKALAMO_FUZZ=OFF "${launcher[@]}" >/dev/null
cmake --build "$root/build-asan" -j"$(nproc)"
export ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1
export LSAN_OPTIONS=suppressions=$root/tests/lsan-suppressions.txt:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export KALAMO_BACKUP_KILLS=${KALAMO_BACKUP_KILLS:-10}
export KALAMO_SAVE_KILLS=${KALAMO_SAVE_KILLS:-5}
cd "$root/build-asan"
# The house and format checks read sources only; the normal run has them.
ctest --output-on-failure -j2 -E '^(house_check|clang_format)$'
