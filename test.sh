#!/usr/bin/env bash
# Sets up, builds with warnings as errors and runs every test: the main build, an AddressSanitizer and
# UndefinedBehaviorSanitizer build, a ThreadSanitizer build of the threaded tests, and the fuzz targets
# for a bounded time. Exits non-zero on any failure.
#   ./test.sh           everything
#   ./test.sh --quick   the main build only
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh

jobs=$(nproc)
quick=0
[ "${1:-}" = "--quick" ] && quick=1

configure() { # dir, extra cmake arguments...
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja -DZX_WERROR=ON "$@" >/dev/null
}

echo "== main build"
configure build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build/test -j "$jobs"
ctest --test-dir build/test -j "$jobs" --output-on-failure --timeout 600
[ $quick -eq 1 ] && exit 0

echo "== address and undefined-behaviour sanitizers"
configure build/asan -DCMAKE_BUILD_TYPE=Debug -DZX_SANITIZE=address,undefined -DZX_BENCH=OFF
cmake --build build/asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$PWD/tests/support/lsan.supp ctest --test-dir build/asan -j "$jobs" --output-on-failure --timeout 900 -LE slow

echo "== thread sanitizer (threaded tests)"
configure build/tsan -DCMAKE_BUILD_TYPE=Debug -DZX_SANITIZE=thread -DZX_BENCH=OFF
cmake --build build/tsan -j "$jobs"
TSAN_OPTIONS=halt_on_error=1 ctest --test-dir build/tsan -j "$jobs" --output-on-failure --timeout 900 -L thread

echo "== fuzz targets"
scripts/fuzz.sh 30
