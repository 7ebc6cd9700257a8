#!/usr/bin/env bash
# Large output on the text screen: the time `seq 1 N` takes to run through vant's terminal (in a
# window and headless) beside xterm on the same Xvfb, with each one's peak memory; then `yes` for
# a while headless, whose peak must stay near the peak of a run that prints nothing.
# Usage: scripts/bench-output.sh [N] [YES_SECONDS]   (defaults 10000000 and 60)
set -euo pipefail
cd "$(dirname "$0")/.."
lines=${1:-10000000}
yes_seconds=${2:-60}
bash scripts/build.sh >&2
command -v xterm >/dev/null || echo "xterm is not installed (apt-get install xterm): vant alone" >&2
work=$(mktemp -d)
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 1 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -1 "$work/display")"
mkdir -p "$work/home"
vant=(env HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" build/vant --install "$work/inst")

# Seconds and peak KB of one command, by /usr/bin/time.
measure() {
  /usr/bin/time -f "%e %M" -o "$work/time" "$@" >/dev/null 2>&1 </dev/null || true
  tail -1 "$work/time"  # after any "Command exited with non-zero status" line
}
results=()
row() {
  local name=$1 seconds=$2 kb=$3
  results+=("$name $seconds $kb")
}
read -r s kb < <(measure "${vant[@]}" "seq 1 $lines")
row "vant-window" "$s" "$kb"
read -r s kb < <(measure "${vant[@]}" --headless "seq 1 $lines")
row "vant-headless" "$s" "$kb"
if command -v xterm >/dev/null; then
  read -r s kb < <(measure xterm -geometry 80x25 -e seq 1 "$lines")
  row "xterm" "$s" "$kb"
fi
bytes=$(seq 1 "$lines" | wc -c)
echo "seq 1 $lines ($((bytes / 1000000)) MB) through the terminal:"
best=$(printf '%s\n' "${results[@]}" | awk 'NR == 1 || $2 < b { b = $2 } END { print b }')
for r in "${results[@]}"; do
  read -r name s kb <<<"$r"
  awk -v n="$name" -v s="$s" -v kb="$kb" -v b="$best" -v l="$bytes" 'BEGIN {
    printf "  %-14s %7.2f s  %6.1f MB/s  peak %6.1f MB  time %5.2f x the best\n",
           n, s, l / 1e6 / s, kb / 1024, s / b }'
done

read -r _ idle < <(measure "${vant[@]}" --headless "true")
read -r _ flood < <(measure "${vant[@]}" --headless --timeout "$yes_seconds" "yes")
awk -v i="$idle" -v f="$flood" -v t="$yes_seconds" 'BEGIN {
  printf "yes for %d s headless: peak %.1f MB against %.1f MB printing nothing (%.2f x; goal < 2)\n",
         t, f / 1024, i / 1024, f / i }'
