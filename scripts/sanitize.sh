#!/usr/bin/env bash
# Builds vant and the test suite with AddressSanitizer and UndefinedBehaviorSanitizer into
# build-asan/ and runs the whole suite there. Any finding ends the run with a failure; the only
# suppressions are two faults inside libraries: the leak inside libdbus under SDL
# (scripts/lsan.supp) and SDL 2.26's overread of a typed non-ASCII key (scripts/asan.supp).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANT_TESTS=ON -DVANT_SANITIZE=ON \
  >/dev/null
cmake --build build-asan -j"$(nproc)" --target vant_tests vant vant_sdl
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:strict_string_checks=1:suppressions=$PWD/scripts/asan.supp"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
(cd build-asan && ctest --output-on-failure -j"$(nproc)")
