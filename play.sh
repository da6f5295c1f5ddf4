#!/usr/bin/env bash
# Sets up, builds a release build and starts the game.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DZX_TESTS=OFF -DZX_BENCH=OFF >/dev/null
cmake --build build/release --target zenthorix
exec build/release/game/zenthorix "$@"
