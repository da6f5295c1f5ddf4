#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer and UndefinedBehaviorSanitizer on, every
# finding fatal) and runs each for the given seconds, as many at once as there are processors. Each
# target starts from its corpus of earlier runs, the seeds in tests/fuzz/seeds/<name>/ and the
# dictionary tests/fuzz/seeds/<name>.dict where there is one; the PNG target also from the committed
# pictures under 2 KiB. Exits non-zero when a target finds anything, after printing its log's end.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
cmake -S . -B build/fuzz -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZX_FUZZ=ON -DZX_TESTS=OFF -DZX_BENCH=OFF -DZX_WERROR=ON >/dev/null
cmake --build build/fuzz -j "$(nproc)" --target fuzz_all
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

pictures=$PWD/build/fuzz/seeds/png_pictures
rm -rf "$pictures" && mkdir -p "$pictures"
find data -name '*.png' -size -2k -exec cp {} "$pictures" \;

run() { # fuzzer executable
  local name corpus seeds dictionary
  name=$(basename "$1")
  corpus=$PWD/build/fuzz/corpus/$name
  seeds=$PWD/tests/fuzz/seeds/${name%_fuzz}
  dictionary=$PWD/tests/fuzz/seeds/${name%_fuzz}.dict
  mkdir -p "$corpus"
  local args=("$corpus")
  [ -d "$seeds" ] && args+=("$seeds")
  [ "$name" = png_fuzz ] && args+=("$pictures")
  [ -f "$dictionary" ] && args=("-dict=$dictionary" "${args[@]}")
  if "$1" -max_total_time="$seconds" -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$PWD/build/fuzz/" \
    "${args[@]}" \
    >"build/fuzz/$name.log" 2>&1; then
    echo "-- $name: $(grep -a -m1 -E '[[:space:]]DONE[[:space:]]' "build/fuzz/$name.log" || echo done)"
  else
    echo "-- $name FAILED:"
    tail -n 60 "build/fuzz/$name.log"
    return 1
  fi
}

failed=0
for fuzzer in build/fuzz/tests/fuzz/*_fuzz; do
  while [ "$(jobs -rp | wc -l)" -ge "$(nproc)" ]; do
    wait -n || failed=1
  done
  run "$fuzzer" &
done
while [ "$(jobs -rp | wc -l)" -gt 0 ]; do
  wait -n || failed=1
done
exit $failed
