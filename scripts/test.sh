#!/usr/bin/env bash
# Builds everything and runs every test: the layering and formatting check, the data-file
# readers under the fuzzer (a few seconds each on their seed corpora), the test suite, then the
# real vant on a full disk (where a tmpfs can be mounted), over damaged data files and killed at
# random moments of saves and of a first start (KILL_ROUNDS each, default 50).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
bash scripts/check-code.sh
bash scripts/fuzz.sh "${FUZZ_SECONDS:-3}"
(cd build && ctest --output-on-failure -j"$(nproc)")
bash scripts/full-disk.sh
bash scripts/hostile-files.sh
bash scripts/kill-saves.sh "${KILL_ROUNDS:-50}"
