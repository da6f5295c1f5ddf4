#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer on) and runs each for the given seconds.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
cmake -S . -B build/fuzz -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZX_FUZZ=ON -DZX_TESTS=OFF -DZX_BENCH=OFF -DZX_WERROR=ON >/dev/null
cmake --build build/fuzz -j "$(nproc)" --target fuzz_all
shopt -s nullglob
for fuzzer in build/fuzz/tests/fuzz/*_fuzz; do
  name=$(basename "$fuzzer")
  corpus=$PWD/build/fuzz/corpus/$name
  mkdir -p "$corpus"
  seeds=$PWD/tests/fuzz/seeds/${name%_fuzz}
  echo "-- $name (${seconds}s)"
  args=("$corpus")
  [ -d "$seeds" ] && args+=("$seeds")
  "$fuzzer" -max_total_time="$seconds" -rss_limit_mb=2048 -print_final_stats=0 "${args[@]}" 2>build/fuzz/$name.log \
    || { tail -n 60 build/fuzz/$name.log; exit 1; }
done
