#!/usr/bin/env bash
# The window on Wayland, measured on a headless sway of its own (run as an unprivileged user):
# peak memory (VmHWM) and the time from the start to the first frame (the first buffer vant
# hands the compositor, by WAYLAND_DEBUG's time stamps), with the GLES 2 renderer vant picks
# there and, to compare, the desktop GL one (SDL_RENDER_DRIVER). The menu's main screen.
# Usage: scripts/bench-wayland.sh [ROUNDS]   (medians of ROUNDS, default 5)
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-5}
source scripts/sway-session.sh
sway_user_ready || { echo "$sway_why: no Wayland figures" >&2; exit 1; }
[ -x build/vant ] || bash scripts/build.sh >&2
vant=$(pwd)/build/vant
work=$(mktemp -d)
chmod 755 "$work"
trap 'sway_stop; rm -rf "$work"' EXIT
sway_start "$work"
as_user test -x "$vant" || { echo "$vant cannot be run by user $sway_uid" >&2; exit 1; }
as_user_exec wtype -s 600000 &
keyboard=$!

# run RENDERER OUT: one start of vant, its figures into OUT.
run() {
  local inst="$work/inst" start pid
  rm -rf "$inst"
  "$vant" --headless --install "$inst" VER >/dev/null 2>&1
  printf 'Do not update directory file at startup.\r\n' >"$inst/NOTREE.IFO"
  printf '1\r\n' >"$inst/ORVLMODE.DAT"
  chown -R "$sway_uid:$sway_gid" "$inst"
  start=$(date +%s%6N)
  as_user_exec env SDL_VIDEODRIVER=wayland SDL_RENDER_DRIVER="$1" WAYLAND_DEBUG=1 \
    "$vant" --install "$inst" 2>"$work/log" &
  pid=$!
  sleep 3
  echo "peak_kb $(awk '/VmHWM/ { print $2 }' "/proc/$pid/status")" >"$2"
  kill "$pid" && wait "$pid" 2>/dev/null || true
  # The debug stamps are microseconds of the real clock, cut to 32 bits, shown as ms.
  python3 - "$start" "$work/log" >>"$2" <<'PY'
import re, sys
start = int(sys.argv[1]) % (1 << 32)
frames = [((int(m[1]) * 1000 + int(m[2]) - start) % (1 << 32)) / 1000
          for m in re.finditer(r"\[\s*(\d+)\.(\d+)\]\s+-> wl_surface@\d+\.attach\(wl_buffer",
                               open(sys.argv[2], errors="replace").read())]
print("first_ms", frames[0] if frames else "nan")
PY
}

for renderer in opengles2 opengl; do
  run "$renderer" /dev/null
  for round in $(seq "$rounds"); do run "$renderer" "$work/$renderer.$round"; done
done
kill "$keyboard" 2>/dev/null || true
python3 - "$work" "$rounds" <<'PY'
import statistics, sys
work, rounds = sys.argv[1], int(sys.argv[2])
print(f"sway 1.7 headless (pixman), 1280x1024, Mesa software GL. Medians of {rounds} starts.")
print(f"{'':40}{'opengles2 (used)':>20}{'opengl':>20}")
for key, label, scale in (("peak_kb", "peak memory (MB)", 1 / 1024),
                          ("first_ms", "to the first frame (ms)", 1)):
    cells = []
    for renderer in ("opengles2", "opengl"):
        values = []
        for r in range(1, rounds + 1):
            figures = dict(line.split() for line in open(f"{work}/{renderer}.{r}"))
            values.append(float(figures[key]) * scale)
        cells.append(f"{statistics.median(values):.1f}")
    print(f"{label:<40}" + "".join(f"{c:>20}" for c in cells))
PY
