#!/usr/bin/env bash
# Kills vant (SIGKILL) at random moments of saves, N times (default 1000), then as many times at
# random moments of a first start (scripts/kill-first-start.sh). Each saving run goes through the
# applications editor (a page's title), setup's Yes/No screens (NOTREE.IFO, CONFIG.IFO, TIME.DAT),
# the logo and the master passwords (MASTER.DAT), and the next one undoes it; every data file must
# then hold either the bytes before or the bytes after, never a cut, `vant --check` must pass and
# the next start must leave no `.NAME.<pid>.<rand>.tmp` behind.
#   bash scripts/kill-saves.sh [N]
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-1000}
[[ -x build/vant ]] || bash scripts/build.sh >&2
vant=$PWD/build/vant
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export HOME=$scratch/home XDG_CONFIG_HOME=$scratch/config XDG_DATA_HOME=$scratch/data
mkdir -p "$HOME"
inst=$scratch/inst
options=(--headless --timeout 30 --clock '2026-12-12 10:00:00' --install "$inst")

# Script A sets one side of every switch, script B the other; the master password editor toggles
# F1's flag and keeps the stored password, so A and B alternate between two whole states.
saves() { # NOTREE-answer blanking-answer [delay-lines] logo title
  printf '%s\n' 'key s' 'key d' "key $1" 'key e' "key $2"
  printf '%s' "$3"
  printf '%s\n' 'key g' "type $4" 'key Esc' 'key s' \
    'key h' 'key Space' 'key Enter' 'key Down' 'key F1' 'key Esc' \
    'type 1' 'key Enter' 'key e' 'key d' "type $5" 'key Enter' 'key Esc'
}
saves n n '' Hello Alpha >"$scratch/a.script"
saves y y $'type    \nkey Enter\n' World Beta >"$scratch/b.script"

"$vant" --headless --install "$inst" VER 2>/dev/null
printf '1,1,1,1,1,1,1,1\r\n"*pw",1,1,1,1,1,1,1,1\r\n' >"$inst/MASTER.DAT"
micros() { echo $(($(date +%s%N) / 1000)); }
# Twice through both, uninterrupted: the two states every file must be in, and the longest run.
span=0
for side in a b a b; do
  begin=$(micros)
  "$vant" "${options[@]}" --script "$scratch/$side.script" 2>/dev/null
  span=$((($(micros) - begin) > span ? $(micros) - begin : span))
  rm -rf "$scratch/state-$side"
  cp -r "$inst" "$scratch/state-$side"
done

# A file is whole when it holds the bytes of one of the two states, or is absent where one
# state lacks it.
whole() {
  local path name
  # Data files are never hidden; hidden ones are the writers' temporary files.
  for path in "$scratch"/state-a/* "$scratch"/state-b/* "$inst"/*; do
    [[ -e $path ]] || continue
    name=${path##*/}
    if [[ -e $inst/$name ]]; then
      cmp -s "$inst/$name" "$scratch/state-a/$name" || cmp -s "$inst/$name" "$scratch/state-b/$name" ||
        { echo "cut or foreign: $name" >&2; return 1; }
    elif [[ -e $scratch/state-a/$name && -e $scratch/state-b/$name ]]; then
      echo "lost: $name" >&2
      return 1
    fi
  done
}

broken=0 midway=0 leftovers=0 unchecked=0
for ((round = 1; round <= rounds; round++)); do
  side=$([[ $((round % 2)) -eq 1 ]] && echo a || echo b)
  "$vant" "${options[@]}" --script "$scratch/$side.script" 2>/dev/null &
  pid=$!
  delay=$(((RANDOM * 32768 + RANDOM) % span))
  sleep "$(printf '%d.%06d' $((delay / 1000000)) $((delay % 1000000)))"
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  if compgen -G "$inst/.*.tmp" >/dev/null; then midway=$((midway + 1)); fi
  whole || broken=$((broken + 1))
  # The next start, which runs to the titles and ends.
  "$vant" "${options[@]}" --script /dev/null 2>/dev/null || true
  if compgen -G "$inst/.*.tmp" >/dev/null; then
    leftovers=$((leftovers + 1))
    rm -f "$inst"/.*.tmp
  fi
  "$vant" --check --install "$inst" >/dev/null 2>&1 || unchecked=$((unchecked + 1))
done
echo "$rounds kills of saves ($midway while a file was being written):" \
  "$broken with a file cut or lost, $unchecked failing vant --check," \
  "$leftovers with temporary files left after the next start"
[[ $broken -eq 0 && $unchecked -eq 0 && $leftovers -eq 0 ]]
bash scripts/kill-first-start.sh "$rounds"
