#!/usr/bin/env bash
# The window's costs beside dmenu on the same Xvfb: time from start to a picture on the
# screen, peak memory, and CPU while waiting for a key for 10 seconds.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh >/dev/null
command -v dmenu >/dev/null || { echo "dmenu is not installed (apt-get install suckless-tools)"; exit 1; }
export DISPLAY=:97
Xvfb $DISPLAY -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
sleep 1
work=$(mktemp -d)
printf '0,""\r\n' > "$work/PASSWORD.DAT"

# Milliseconds from the start until the screen shows anything but black.
until_picture() {
  local start=$1
  for _ in $(seq 1 2000); do
    if xwd -root -silent | python3 -c '
import sys
d = sys.stdin.buffer.read()
header = int.from_bytes(d[0:4], "big"); colours = int.from_bytes(d[76:80], "big")
sys.exit(0 if any(d[header + 12 * colours:].replace(b"\xff", b"\x00")) else 1)'; then
      echo $(( ($(date +%s%N) - start) / 1000000 )); return
    fi
  done
  echo "none"
}

cpu_ns() { awk '{print $1}' "/proc/$1/schedstat"; }

measure() {
  local name=$1; shift
  local start; start=$(date +%s%N)
  /usr/bin/time -v -o "$work/$name.time" "$@" </dev/null >/dev/null 2>&1 &
  local wrapper=$!
  local first; first=$(until_picture "$start")
  sleep 1
  local pid; pid=$(pgrep -P $wrapper | head -1)
  local before; before=$(cpu_ns "$pid")
  sleep 10
  local after; after=$(cpu_ns "$pid")
  kill "$pid"; wait $wrapper 2>/dev/null || true
  local rss; rss=$(awk -F: '/Maximum resident/ {gsub(/ /,"",$2); print $2}' "$work/$name.time")
  printf '%-6s first picture %5s ms   peak memory %6.1f MB   idle CPU %6.3f %% of a core\n' \
    "$name" "$first" "$(echo "$rss/1024" | bc -l)" "$(echo "($after-$before)/100000000" | bc -l)"
}

measure vant build/vant --install "$work" ORVLPAS
measure dmenu sh -c 'echo one | exec dmenu'
rm -rf "$work"
