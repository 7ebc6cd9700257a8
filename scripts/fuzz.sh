#!/usr/bin/env bash
# Builds the libFuzzer targets of the data-file readers and the other parsers with clang into
# build-fuzz/ and runs each on its seed corpus for a few seconds (first argument or FUZZ_SECONDS,
# default 3).
# The long run: FUZZ_RUNS=10000000 runs each target for that many inputs instead, and prints
# its runs per second; FUZZ_TARGETS="logo page_menu" picks targets by name.
# Stops with status 1 at the first finding; the input that caused it is kept in
# build-fuzz/findings/ and the target's log in build-fuzz/logs/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-${FUZZ_SECONDS:-3}}"
runs="${FUZZ_RUNS:-}"
if [ -n "$runs" ]; then
  limit=(-runs="$runs" -max_total_time=0)
else
  limit=(-max_total_time="$seconds")
fi

if ! command -v clang++ >/dev/null; then
  echo "fuzz.sh needs clang (Debian: apt-get install clang)" >&2
  exit 1
fi
cmake -S . -B build-fuzz -DVANT_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target vant_fuzz

mkdir -p build-fuzz/findings build-fuzz/logs
if [ -n "${FUZZ_TARGETS:-}" ]; then
  targets=()
  for name in $FUZZ_TARGETS; do targets+=("build-fuzz/fuzz/fuzz_$name"); done
else
  targets=(build-fuzz/fuzz/fuzz_*)
fi
if [ ! -x "${targets[0]}" ]; then
  echo "no fuzz targets were built" >&2
  exit 1
fi
for target in "${targets[@]}"; do
  name="${target##*/fuzz_}"
  seeds="fuzz/corpus/$name"
  # New inputs go to the build folder; the seed corpus in the tree is only read.
  grown="build-fuzz/corpus/$name"
  mkdir -p "$grown"
  log="build-fuzz/logs/$name.log"
  if ! "$target" "${limit[@]}" -timeout=10 -rss_limit_mb=2048 \
      -artifact_prefix="build-fuzz/findings/$name-" "$grown" "$seeds" >"$log" 2>&1; then
    tail -n 40 "$log" >&2
    echo "fuzz $name: finding within ${runs:+$runs runs}${runs:-${seconds}s}; see $log and build-fuzz/findings/" >&2
    exit 1
  fi
  if [ -n "$runs" ]; then
    # libFuzzer's closing line: "Done N runs in S second(s)".
    read -r done_runs done_seconds < <(sed -n 's/^Done \([0-9]*\) runs in \([0-9]*\) second.*/\1 \2/p' "$log")
    echo "fuzz $name: $done_runs runs in ${done_seconds}s" \
      "($((done_runs / (done_seconds > 0 ? done_seconds : 1))) runs/s), no finding"
  else
    echo "fuzz $name: ${seconds}s on $(ls "$seeds" | wc -l) seeds, no finding"
  fi
done
