#!/usr/bin/env bash
# Builds and runs the benchmarks, then prints the ratios the project watches. Every goal is a
# multiple of the plain fill of the framebuffer's memory measured in the same run, so that a
# busy or slow machine moves the figure and its yardstick together. Repetitions run
# interleaved in random order and each figure is their median, for the same reason.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh >&2
out=$(mktemp)
trap 'rm -f "$out"' EXIT
build/vant_bench --benchmark_min_time=0.2 --benchmark_repetitions=5 \
  --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true \
  --benchmark_format=json >"$out"
python3 - "$out" <<'PY'
import json, sys
scale = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}
runs = {}
for b in json.load(open(sys.argv[1]))["benchmarks"]:
    if b.get("aggregate_name") == "median":
        runs[b["run_name"]] = b

def us(name):
    b = runs.get(name)
    return None if b is None else b["real_time"] * scale[b["time_unit"]]

def show(what, value_us, at_most=None):
    amount = f"{value_us:8.2f} us" if value_us < 1000 else f"{value_us / 1000:8.2f} ms"
    line = f"{what:<52}{amount}  {value_us / fill:7.1f} x the fill"
    if at_most is not None:
        line += f"  (goal: at most {at_most}: {'met' if value_us / fill <= at_most else 'missed'})"
    print(line)

fill = us("BM_PlainFill")
print(f"{'plain fill (the yardstick; medians of 5 repetitions)':<52}{fill:8.2f} us")
show("full redraw", us("BM_FullRedraw"), 20)
if (launch := us("BM_BatchRunsHostTrue")) is not None:
    show("batch file running host true", launch)
    if (detached := us("BM_BatchStartsHostTrueDetached")) is not None:
        print(f"{'batch file starting host true detached':<52}{detached / 1000:8.2f} ms"
              f"  (goal: at most the run in front, {launch / 1000:.2f} ms:"
              f" {'met' if detached <= launch else 'missed'})")
if (find := us("BM_FindFilter800Lines")) is not None:
    print(f"{'find box: filtering 800 titles on a key':<52}{find:8.2f} us"
          f"  (goal: under 1 ms: {'met' if find < 1000 else 'missed'})")
# A key's wait for its master password: a figure of its own, not a multiple of the fill.
if (master := us("BM_MasterCheckFiftyHashes")) is not None:
    print(f"{'master password check, 50 hashes, match last':<52}{master / 1000:8.2f} ms"
          f"  (goal: under 300 ms: {'met' if master < 300e3 else 'missed'})")
# The next two goals were 50 us and 15 ms when this machine filled in 5.5 us.
if (build := us("BM_MainScreenBuild")) is not None:
    show("menu main screen build", build, 9)
if (trip := runs.get("BM_FastLoadRoundTrip/iterations:3")) is not None:
    show("fast-load round trip, Enter to the menu's next wait", trip["ms_per_round_trip"] * 1000,
         2700)
# The pick list's goals are times of their own, not multiples of the fill.
def show_within(what, value_us, goal_us):
    amount = f"{value_us:8.2f} us" if value_us < 1000 else f"{value_us / 1000:8.2f} ms"
    goal = f"{goal_us:g} us" if goal_us < 1000 else f"{goal_us / 1000:g} ms"
    print(f"{what:<52}{amount}  (goal: under {goal}: {'met' if value_us < goal_us else 'missed'})")

if (open_us := us("BM_DirectoryListOpen")) is not None:
    show_within("directory pick list, 100,000 folders: open", open_us, 100_000)
    show_within("directory pick list, 100,000 folders: one step", us("BM_DirectoryListStep"), 1000)
    held = runs["BM_DirectoryEntriesBuild"]
    print(f"{'directory pick list entries beside the tree list':<52}{held['entries_MB']:8.2f} MB"
          f"  {held['entries_per_file']:7.2f} x the file's {held['file_MB']:.2f} MB (goal: at most 2)")
    files_us = us("BM_FileListOpen")
    print(f"{'file pick list, 100,000 files: open':<52}{files_us / 1000:8.2f} ms")
if (log_us := us("BM_LogViewerOpens100000Lines")) is not None:
    show_within("log viewer, 100,000-line MASTER.LOG: open", log_us, 100_000)
    show_within("log viewer: one page move", us("BM_LogViewerPageMove"), 1000)
# A key to a terminal program: 300 keys a repetition; the verdict is on 99 of 100 keys, the
# worst key (which a loaded machine's scheduler decides) is shown beside it.
if (key := runs.get("BM_KeyReachesTerminalProgram/iterations:300/manual_time")) is not None:
    print(f"{'a key to a terminal program: median, 99%, worst':<52}{key['median_ms']:8.3f} ms"
          f"  {key['p99_ms']:.3f} ms  {key['worst_ms']:.3f} ms"
          f"  (goal: under 1 ms: {'met' if key['p99_ms'] < 1 else 'missed'})")
PY
