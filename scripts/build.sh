#!/usr/bin/env bash
# Configures and builds into build/ (Release with debug info): everything, tests included, or
# with --run only vant and its window module, from the packages vant itself needs.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${1:-}" = "--run" ]; then
  bash scripts/deps.sh run
  # A first configure leaves the tests out; a build folder that has them keeps them.
  tests=()
  [ -f build/CMakeCache.txt ] || tests=(-DVANT_TESTS=OFF)
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo "${tests[@]}" >/dev/null
  cmake --build build -j"$(nproc)" --target vant
else
  bash scripts/deps.sh test
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANT_TESTS=ON >/dev/null
  cmake --build build -j"$(nproc)"
fi
