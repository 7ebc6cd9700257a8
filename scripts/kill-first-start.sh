#!/usr/bin/env bash
# Kills a first start of vant at random moments, N times (default 1000), and counts the broken
# installations: after each kill a later start must run and find the installation whole, the same
# files as an uninterrupted first start writes, with nothing left over beside or in it.
#   bash scripts/kill-first-start.sh [N]
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-1000}
[[ -x build/vant ]] || bash scripts/build.sh >&2
vant=$PWD/build/vant
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export HOME=$scratch/home XDG_CONFIG_HOME=$scratch/config XDG_DATA_HOME=$scratch/data
mkdir -p "$HOME"
inst=$scratch/inst/vant

micros() { echo $(($(date +%s%N) / 1000)); }
# An uninterrupted first start: the files every later start must find, and how long it takes.
begin=$(micros)
"$vant" --headless --install "$inst" VER 2>/dev/null
span=$(($(micros) - begin))
cp -r "$inst" "$scratch/reference"

broken=0 midway=0 leftovers=0
for ((round = 1; round <= rounds; round++)); do
  rm -rf "$scratch/inst"
  "$vant" --headless --install "$inst" VER 2>/dev/null &
  pid=$!
  delay=$(((RANDOM * 32768 + RANDOM) % span))
  sleep "$(printf '%d.%06d' $((delay / 1000000)) $((delay % 1000000)))"
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  # Killed while it built the installation beside its place.
  if compgen -G "$scratch/inst/.vant.*.tmp" >/dev/null; then midway=$((midway + 1)); fi
  if ! "$vant" --headless --install "$inst" VER 2>/dev/null ||
    ! diff -r "$scratch/reference" "$inst" >/dev/null; then
    broken=$((broken + 1))
  elif [[ $(ls -A "$scratch/inst") != vant ]]; then
    leftovers=$((leftovers + 1))
  fi
done
echo "$rounds kills of a first start ($midway while it built the installation):" \
  "$broken broken installations, $leftovers with files left over"
[[ $broken -eq 0 && $leftovers -eq 0 ]]
