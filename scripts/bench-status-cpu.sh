#!/usr/bin/env bash
# CPU of vant's own process while a screen waits for a key, in a window on an X server of its
# own: the main screen, the status screen's first page (its running time moves with every
# clock tick) and the calculator (its cursor blinks). Prints percent of one core per screen.
# Usage: scripts/bench-status-cpu.sh [SECONDS]   (measured seconds per screen, default 10)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-10}
[ -x build/vant ] || bash scripts/build.sh >&2
work=$(mktemp -d)
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
Xvfb :87 -screen 0 1280x1024x24 >/dev/null 2>&1 &
xvfb=$!
sleep 1
hz=$(getconf CLK_TCK)
measure() {  # name, keys before the wait
  local name=$1 keys=$2
  printf '%s\nwait %s\n' "$keys" "$((seconds + 4))" > "$work/script"
  DISPLAY=:87 HOME="$work" XDG_CONFIG_HOME="$work/config" build/vant --install "$work/vant" \
    --script "$work/script" 2>/dev/null &
  local pid=$!
  sleep 3
  local a b
  a=$(awk '{print $14 + $15}' "/proc/$pid/stat")
  sleep "$seconds"
  b=$(awk '{print $14 + $15}' "/proc/$pid/stat")
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  awk -v n="$name" -v d="$((b - a))" -v hz="$hz" -v s="$seconds" \
    'BEGIN { printf "%-28s %5.2f %% of a core\n", n, 100 * d / hz / s }'
}
measure "main screen" "key x"
measure "status screen, page 1" "key F7"
measure "calculator" "key F6"
