#!/usr/bin/env bash
# The tree scanner against `find TREE -type d` on a generated tree of about 100,000 folders in
# the page cache: the ratio of median wall times and the peak memory of each.
# Usage: scripts/bench-tree.sh [RUNS]   (TMPDIR chooses where the tree is made)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-9}
bash scripts/build.sh >&2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 - "$work/tree" <<'PY'
import os, sys
root = sys.argv[1]
# 50 x 40 x 49 leaves under 50 x 40 middle folders: 100,050 folders, and a file in each middle one.
for a in range(50):
    for b in range(40):
        middle = os.path.join(root, f"Folder{a:02d}", f"sub{b:02d}")
        for c in range(49):
            os.makedirs(os.path.join(middle, f"leaf{c:02d}"))
        open(os.path.join(middle, "notes.txt"), "w").close()
PY
mkdir -p "$work/home" "$work/empty"
vant=(env HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" build/vant --headless
      --install "$work/inst")
python3 - "$runs" "$work" "${vant[@]}" <<'PY'
import re, statistics, subprocess, sys, time
runs, work, vant = int(sys.argv[1]), sys.argv[2], sys.argv[3:]
tree = f"{work}/tree"
scan = vant + ["--drive", f"C={tree}", "ORVLTREE", "C:\\CDIRTREE.001"]
idle = vant + ["--drive", f"C={work}/empty", "ORVLTREE", "C:\\CDIRTREE.001"]
find = ["find", tree, "-type", "d"]

def median_seconds(command):
    times = []
    for _ in range(runs):
        start = time.perf_counter()
        subprocess.run(command, stdout=subprocess.DEVNULL, check=True)
        times.append(time.perf_counter() - start)
    return statistics.median(times)

def peak_kb(command):
    out = subprocess.run(["/usr/bin/time", "-v"] + command, stdout=subprocess.DEVNULL,
                         stderr=subprocess.PIPE, text=True, check=True).stderr
    return int(re.search(r"Maximum resident set size \(kbytes\): (\d+)", out).group(1))

subprocess.run(find, stdout=subprocess.DEVNULL, check=True)  # into the page cache
subprocess.run(scan, check=True)
folders = sum(1 for _ in open(f"{work}/inst/CDIRTREE.001", "rb"))
found = int(subprocess.run(find, capture_output=True, check=True).stdout.count(b"\n")) - 1
t_find, t_scan, t_idle = median_seconds(find), median_seconds(scan), median_seconds(idle)
m_find, m_scan, m_idle = peak_kb(find), peak_kb(scan), peak_kb(idle)
print(f"folders listed {folders} (find: {found} below the root), {runs} runs each")
print(f"find -type d   {t_find*1000:8.1f} ms   peak {m_find/1024:5.1f} MB")
print(f"vant ORVLTREE  {t_scan*1000:8.1f} ms   peak {m_scan/1024:5.1f} MB")
print(f"vant, empty C: {t_idle*1000:8.1f} ms   peak {m_idle/1024:5.1f} MB  (start-up alone)")
print(f"time ratio vant / find = {t_scan/t_find:.2f} (goal: at most 0.4)")
print(f"memory of the scan above start-up = {(m_scan-m_idle)/1024:.1f} MB (goal: at most 4)")
PY
