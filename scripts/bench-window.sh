#!/usr/bin/env bash
# The window measured from outside, as its user meets it, beside dmenu and rofi when they are
# installed, on an X server of its own with no window manager. build/vant_window_bench starts
# each program itself (its own process, no shell between) and times by X events: the window's
# MapNotify, the last change of its first picture (XDamage), and the first change after each key
# sent by XTest, and the last before the picture keeps still. vant shows the menu's main screen;
# its header clock is left out of the picture.
# Then the Wayland figures of scripts/bench-wayland.sh.
# Usage: scripts/bench-window.sh [ROUNDS]   (start-up figures are medians of ROUNDS, default 5)
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-5}

# The measuring program needs the X headers; the tests do not, so deps.sh leaves them out.
headers=(libx11-dev libxdamage-dev libxtst-dev)
missing=()
for p in "${headers[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -eq 0 ]; then
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
      "${missing[@]}" >&2
  else
    echo "Missing packages. Run:  sudo apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
fi
bash scripts/build.sh >&2
[ -x build/vant_window_bench ] || { echo "build/vant_window_bench was not built" >&2; exit 1; }

programs=(vant)
for peer in dmenu rofi; do
  if command -v "$peer" >/dev/null; then
    programs+=("$peer")
  else
    echo "$peer is not installed, measuring without it (apt-get install -y suckless-tools rofi)" >&2
  fi
done

work=$(mktemp -d)
xvfb=
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
# The server picks a free display number and writes it once it takes clients.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
read -r number <"$work/display" || true
[ -n "$number" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$number"

# Settings, caches and the installation in the scratch folder, for every program.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
export XDG_CACHE_HOME="$work/home/.cache"
mkdir -p "$HOME"
build/vant --headless --install "$work/vant" VER >/dev/null 2>&1 ||
  { echo "vant could not make its installation in $work/vant" >&2; exit 1; }
# Straight to the main screen in page mode: no opening banner, no tree update.
printf 'Do not update directory file at startup.\r\n' >"$work/vant/NOTREE.IFO"
printf '1\r\n' >"$work/vant/ORVLMODE.DAT"
seq -f 'Item %g' 1 20 >"$work/items"

# run PROGRAM [OPTIONS...]: one measurement of PROGRAM, its figures on standard output.
run() {
  local name=$1
  shift
  case $name in
    # The clock (x 109-196, y 25-40 of the 640 x 480 screen) changes every second.
    vant) build/vant_window_bench "$@" --picture 640x480 --exclude 100,20,140,26 \
            --key-names Next,Prior -- build/vant --install "$work/vant" ;;
    dmenu) build/vant_window_bench "$@" --stdin "$work/items" --key-names Down,Up -- dmenu -l 20 ;;
    rofi) build/vant_window_bench "$@" --stdin "$work/items" --key-names Down,Up -- rofi -dmenu ;;
  esac
}

# measure PROGRAM OUTPUT [OPTIONS...]: one run of PROGRAM, its figures into OUTPUT; its
# messages are shown only when the run fails.
measure() {
  local name=$1 out=$2
  shift 2
  if ! run "$name" "$@" >"$out" 2>"$work/errors"; then
    echo "The run of $name failed:" >&2
    cat "$work/errors" >&2
    exit 1
  fi
}

echo "Warming up, then $rounds rounds of start-ups and one run of 20 keys each..." >&2
for name in "${programs[@]}"; do measure "$name" /dev/null --idle 3 --keys 0; done
for round in $(seq 1 "$rounds"); do
  for name in "${programs[@]}"; do measure "$name" "$work/$name.start$round" --idle 3 --keys 0; done
done
for name in "${programs[@]}"; do measure "$name" "$work/$name.full" --idle 10 --keys 20; done

python3 - "$work" "$rounds" "${programs[@]}" <<'PY'
import math, statistics, sys
work, rounds, programs = sys.argv[1], int(sys.argv[2]), sys.argv[3:]

def figures(path):
    return dict(line.rstrip("\n").split("=", 1) for line in open(path) if "=" in line)

def ms(text):
    return math.inf if text in ("lost", "-1.0") else float(text)

rows = [("to the window", "ms", "%.1f"), ("to the complete first picture", "ms", "%.1f"),
        ("peak memory", "MB", "%.1f"), ("idle CPU", "% of a core", "%.3f"),
        ("key to first change, median", "ms", "%.1f"), ("key to first change, worst", "ms", "%.1f"),
        ("key to complete picture, median", "ms", "%.1f"),
        ("key to complete picture, worst", "ms", "%.1f")]
table, selfChanging = {}, {}
for name in programs:
    starts = [figures(f"{work}/{name}.start{r}") for r in range(1, rounds + 1)]
    full = figures(f"{work}/{name}.full")
    first = sorted(ms(k) for k in full["key_ms"].split())
    done = sorted(ms(k) for k in full["key_done_ms"].split())
    table[name] = [statistics.median(ms(s["window_ms"]) for s in starts),
                   statistics.median(ms(s["picture_ms"]) for s in starts),
                   int(full["peak_kb"]) / 1024, float(full["idle_cpu_pct"]),
                   statistics.median(first), first[-1], statistics.median(done), done[-1]]
    if int(full["idle_changes"]):
        selfChanging[name] = full["excluded"].strip()

print(f"Xvfb 1280x1024, no window manager. Start-up: medians of {rounds} rounds. Then 10 s idle "
      "and 20 keys\nat random moments of the second, each when the picture has kept still.\n"
      "xN: times the best (x - when the best is 0).")
width = 20
print(" " * 40 + "".join(f"{name:>{width}}" for name in programs))
for i, (label, unit, form) in enumerate(rows):
    values = [table[name][i] for name in programs]
    best = min(values)
    cells = []
    for v in values:
        if math.isinf(v):
            cells.append("lost")
        elif v == best:
            cells.append(form % v + "  x1.00")
        else:
            cells.append(form % v + ("  x -  " if best == 0 else f"  x{v / best:.2f}"))
    print(f"{label + ' (' + unit + ')':<40}" + "".join(f"{c:>{width}}" for c in cells))
for name, boxes in selfChanging.items():
    print(f"{name} changes by itself while idle (a blinking cursor?): left out of its figures "
          f"at {boxes} (window pixels)")
verdict = lambda worst: "met" if worst < 20 else "missed"
print(f"vant goal, every key's new picture under 20 ms: to its first change {verdict(table['vant'][5])}, "
      f"to its complete picture {verdict(table['vant'][7])}")
PY
# The same window on Wayland, where sway is installed.
if command -v sway >/dev/null; then
  echo
  bash scripts/bench-wayland.sh "$rounds"
else
  echo "sway is not installed: no Wayland figures (scripts/deps.sh test)" >&2
fi
