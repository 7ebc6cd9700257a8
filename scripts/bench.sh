#!/usr/bin/env bash
# Builds and runs the benchmarks, then prints the ratios the project watches.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh >&2
out=$(mktemp)
trap 'rm -f "$out"' EXIT
build/vant_bench --benchmark_min_time=0.5 --benchmark_format=json >"$out"
python3 - "$out" <<'PY'
import json, sys
data = json.load(open(sys.argv[1]))["benchmarks"]
runs = {b["name"]: b["real_time"] for b in data}
counters = {b["name"]: b for b in data}
fill, redraw = runs["BM_PlainFill"], runs["BM_FullRedraw"]
print(f"plain fill   {fill/1000:8.2f} us")
print(f"full redraw  {redraw/1000:8.2f} us")
print(f"redraw / fill = {redraw/fill:.1f} (goal: at most 20)")
launch = runs.get("BM_BatchRunsHostTrue")
if launch is not None:
    print(f"batch file running host true: {launch:.2f} ms")
build = runs.get("BM_MainScreenBuild")
if build is not None:
    print(f"menu main screen build: {build:.1f} us (goal: at most 50; {build * 1000 / fill:.1f} x the fill)")
trip = counters.get("BM_FastLoadRoundTrip/iterations:3")
if trip is not None:
    print(f"fast-load round trip, Enter to the menu's next wait: {trip['ms_per_round_trip']:.2f} ms (goal: at most 15)")
PY
