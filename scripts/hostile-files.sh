#!/usr/bin/env bash
# Puts a FIFO, /dev/zero, a folder and a sparse 1 GB file in place of each data file in turn and
# runs the real vant over it (the menu through its pages, the editor, the gate, the launch batch,
# the settings file), each run under --timeout and /usr/bin/time. Counts crashes (ended by a
# signal), hangs (the timeout ran out) and the peak memory of all runs.
#   bash scripts/hostile-files.sh [MAX_RSS_KB]     (default 32768: fails above it)
set -euo pipefail
cd "$(dirname "$0")/.."
limit_kb=${1:-32768}
[[ -x build/vant ]] || bash scripts/build.sh >&2
vant=$PWD/build/vant
if [[ ! -x /usr/bin/time ]]; then
  echo "hostile-files: skipped, /usr/bin/time is missing (apt-get install time)"
  exit 0
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export HOME=$scratch/home XDG_CONFIG_HOME=$scratch/config
mkdir -p "$HOME/Apps/Word" "$XDG_CONFIG_HOME/vant"
drive=$scratch/c
reference=$scratch/reference
mkdir -p "$drive/Games"

# A whole installation with a file of every kind, as the system writes them.
"$vant" --headless --drive "C=$drive" --install "$reference" VER >/dev/null 2>&1
page='"Work"\r\n"Editor","C:","","true","N",0,"nocode","Before","After"\r\n'
printf "$page" >"$reference/PAGE1.DAT"
printf '"Work"\r\n"Editor","C:","","true","A",0,"nocode","Before","After"\r\n' >"$reference/PAGE2.DAT"
printf '"PAGE1.DAT",1\r\n' >"$reference/APP.DAT"
printf '1234,"abcdef"\r\n' >"$reference/PASSWORD.DAT"
printf ' 300 \r\n' >"$reference/TIME.DAT"
printf '1\r\n' >"$reference/ORVLMODE.DAT"
printf 'Tool\r\nc\r\n\r\ntrue\r\n' >"$reference/MODULE1.DAT"
printf 'Exit\r\nc\r\n\r\ntrue\r\n' >"$reference/MODULE9.DAT"
printf 'Logo line\r\n' >"$reference/ORVLLOGO.IFO"
printf '"true","C:","","10:00:00"\r\n' >"$reference/TIME_EXE.DAT"
printf '0,0,0,0,0,0,0,0\r\n' >"$reference/MASTER.DAT"
printf 'log line\r\n' >"$reference/MASTER.LOG"
printf 'C:\\Apps\r\nC:\\Apps\\Word\r\n' >"$reference/CDIRTREE.001"
printf '@ECHO OFF\r\nECHO hello\r\n' >"$reference/ORVL1234.BAT"
printf 'lpt1 = none\n' >"$XDG_CONFIG_HOME/vant/vant.conf.good"

# The menu, opening on page 1: the editor on its line 1 with the directory list (the tree list
# file), the titles, page 2; then the interpreter. No password is typed: the line password's
# key derivation takes 64 MB by design, which would hide what the files cost.
menu=$scratch/menu.txt
printf '%s\n' "key e" "key a" "key Enter" "key Enter" "key Enter" "key PgDn" "key Esc" "key Esc" \
  "key Esc" "key Esc" "key t" "key PgDn" "key PgUp" "type 2" "key Enter" >"$menu"
gate=$scratch/gate.txt
printf '%s\n' "key Enter" "key Enter" "key Enter" >"$gate"

runs=0 crashes=0 hangs=0 peak=0 slowest=0
declare -a failures=()
# run LABEL [COMMAND]: one vant run over $inst; its status, time and peak memory counted.
run() {
  local label=$1 script=$menu
  shift
  [[ ${1:-} == ORVLPAS ]] && script=$gate
  local started status rss
  started=$(date +%s%N)
  set +e
  timeout -s KILL 30 /usr/bin/time -f '%M' -o "$scratch/rss" "$vant" --headless --timeout 10 \
    --clock '2026-12-12 10:00:00' --drive "C=$drive" --install "$inst" --script "$script" "$@" \
    >/dev/null 2>"$scratch/stderr" </dev/null
  status=$?
  set -e
  local ms=$((($(date +%s%N) - started) / 1000000))
  ((ms > slowest)) && slowest=$ms
  rss=$(tail -1 "$scratch/rss" 2>/dev/null | tr -dc 0-9)
  rss=${rss:-0}
  ((rss > peak)) && peak=$rss
  runs=$((runs + 1))
  echo "$rss $ms $status $label" >>"$scratch/runs.txt"
  if ((status == 3 || status == 137)); then
    hangs=$((hangs + 1))
    failures+=("hang: $label")
  elif ((status >= 128)) || grep -q 'terminated by signal' "$scratch/rss" 2>/dev/null; then
    crashes=$((crashes + 1))
    failures+=("crash ($status): $label: $(head -c 200 "$scratch/stderr")")
  fi
}

# hostile NAME KIND: the file NAME of a fresh installation becomes a KIND.
hostile() {
  local target=$1 kind=$2
  rm -rf "$target"
  case $kind in
    fifo) mkfifo "$target" ;;
    zero) ln -s /dev/zero "$target" ;;
    folder) mkdir "$target" ;;
    sparse) truncate -s 1G "$target" ;;
  esac
}

inst=$scratch/inst
files=(CONFIG.IFO PAGE1.DAT PAGE2.DAT APP.DAT PASSWORD.DAT TIME.DAT ORVLMODE.DAT WHERE123.DAT
  MODULE1.DAT MODULE9.DAT ORVLLOGO.IFO TIME_EXE.DAT MASTER.DAT MASTER.LOG DOSEXIT1.IFO
  CDIRTREE.001 CDIRTREE.002 NOTREE.IFO orvlfont.ifo ORVL1234.BAT)
started=$(date +%s)
for name in "${files[@]}" vant.conf; do
  for kind in fifo zero folder sparse; do
    rm -rf "$inst"
    cp -r "$reference" "$inst"
    # Without NOTREE.IFO the start would scan the tree and replace the list before it is read.
    printf 'x' >"$inst/NOTREE.IFO"
    rm -rf "$XDG_CONFIG_HOME/vant/vant.conf"
    cp "$XDG_CONFIG_HOME/vant/vant.conf.good" "$XDG_CONFIG_HOME/vant/vant.conf"
    if [[ $name == vant.conf ]]; then
      hostile "$XDG_CONFIG_HOME/vant/vant.conf" "$kind"
    else
      hostile "$inst/$name" "$kind"
    fi
    case $name in
      PASSWORD.DAT) run "$name as $kind" ORVLPAS ;;
      ORVL1234.BAT) run "$name as $kind" ORVL1234 ;;
      *) run "$name as $kind" ;;
    esac
  done
done
# Files of the right kind but far past what their format holds.
big() { head -c "$1" /dev/zero | tr '\0' "$2"; }
fresh() {
  rm -rf "$inst"
  cp -r "$reference" "$inst"
  printf 'x' >"$inst/NOTREE.IFO"
}
fresh
{ printf '"'; big 10000000 T; printf '"\r\n'; } >"$inst/PAGE1.DAT"
run "PAGE1.DAT with a 10 MB title"
fresh
{ big 10000000 T; printf '\r\nc\r\n\r\ntrue\r\n'; } >"$inst/MODULE1.DAT"
run "MODULE1.DAT with a 10 MB title"
fresh
for ((i = 0; i < 50; i++)); do big 1000000 E; done | fold -w 100 >"$inst/ORVL1234.BAT"
run "ORVL1234.BAT of 50 MB" ORVL1234
fresh
{ printf 'ECHO '; big 200000 A; printf '\r\n'; } >"$inst/ORVL1234.BAT"
run "ORVL1234.BAT with a line of 200 KB" ORVL1234
seconds=$(($(date +%s) - started))

echo "hostile-files: $runs runs ($(((${#files[@]} + 1))) data files x FIFO, /dev/zero, folder," \
  "1 GB sparse file; 4 oversized files) in ${seconds} s: $crashes crashes, $hangs hangs," \
  "peak memory $((peak / 1024)) MB ($peak KB), slowest run ${slowest} ms"
for failure in "${failures[@]}"; do echo "  $failure"; done
echo "  most memory (KB, ms, exit status):"
sort -rn "$scratch/runs.txt" | head -3 | sed 's/^/    /'
echo "  slowest:"
sort -k2 -rn "$scratch/runs.txt" | head -3 | sed 's/^/    /'
[[ $crashes -eq 0 && $hangs -eq 0 && $peak -le $limit_kb ]]
