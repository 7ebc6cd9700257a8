#!/usr/bin/env bash
# Runs the seven writers of the system with the real vant on a tmpfs filled to its last byte:
# the tree update, the gate's reply, a new page, a fast-load launch, the editor hand-over, a first
# start and the icon settings. Each must keep the older file whole (or write nothing) and say so in
# one line: on the screen it uses, or for a first start on standard error. Needs a tmpfs mount:
# as root, or in a user namespace where that is allowed; skipped with a message otherwise.
#   bash scripts/full-disk.sh
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ ${VANT_FULL_DISK_INSIDE:-} != 1 ]]; then
  if [[ $(id -u) -ne 0 ]]; then
    if unshare --user --map-root-user --mount true 2>/dev/null; then
      exec env VANT_FULL_DISK_INSIDE=1 unshare --user --map-root-user --mount bash "$0" "$@"
    fi
    echo "full-disk: skipped, this user cannot mount a tmpfs"
    exit 0
  fi
  # Root: a mount namespace of its own, so that nothing shows outside and nothing stays behind.
  if unshare --mount true 2>/dev/null; then
    exec env VANT_FULL_DISK_INSIDE=1 unshare --mount bash "$0" "$@"
  fi
fi

[[ -x build/vant ]] || bash scripts/build.sh >&2
vant=$PWD/build/vant
scratch=$(mktemp -d)
disk=$scratch/disk
mkdir -p "$disk" "$scratch/home" "$scratch/out"
if ! mount -t tmpfs -o size=256k tmpfs "$disk" 2>/dev/null; then
  rm -rf "$scratch"
  echo "full-disk: skipped, mounting a tmpfs is not allowed here"
  exit 0
fi
trap 'umount "$disk" 2>/dev/null; rm -rf "$scratch"' EXIT
export HOME=$scratch/home XDG_CONFIG_HOME=$scratch/config
inst=$disk/c/VANT
out=$scratch/out

# An installation with room to spare, files planted as "NAME=contents", then a full disk.
fresh() {
  rm -rf "${disk:?}"/*
  mkdir -p "$disk/c"
  "$vant" --headless --drive "C=$disk/c" --install "$inst" VER >/dev/null 2>&1
  [[ ${tree:-} == 1 ]] || printf 'x' >"$inst/NOTREE.IFO"
  for planted in "$@"; do printf '%b' "${planted#*=}" >"$inst/${planted%%=*}"; done
  cp -r "$inst" "$scratch/before"
  dd if=/dev/zero of="$disk/filler" bs=4k 2>/dev/null || true
  dd if=/dev/zero of="$disk/filler2" bs=1 2>/dev/null || true
}

# Runs vant on the full disk under the script lines given; its standard error stays in $out.
run() {
  local script=$out/script.txt
  printf '%s\n' "$@" >"$script"
  "$vant" --headless --timeout 20 --clock '2026-12-12 10:00:00' --drive "C=$disk/c" \
    --install "$inst" --script "$script" ${command:+"$command"} 2>"$out/stderr.txt" </dev/null || true
}

scenarios=0 lost=0 told=0
# check NAME MESSAGE FILE...: each FILE is as it was before the run (or still absent; with a "-"
# before its name, gone), and the message shows on row 30 of the snap (or, without a snap, on
# standard error).
check() {
  local name=$1 message=$2 kept=yes shown=no
  shift 2
  for file in "$@"; do
    if [[ $file == -* ]]; then
      [[ ! -e $inst/${file#-} ]] || kept=no
    elif [[ -e $scratch/before/$file ]]; then
      cmp -s "$scratch/before/$file" "$inst/$file" || kept=no
    else
      [[ ! -e $inst/$file ]] || kept=no
    fi
  done
  # Temporary files left by a writer count as lost space.
  if compgen -G "$inst/.*.tmp" >/dev/null || compgen -G "$disk/c/.*.tmp" >/dev/null; then kept=no; fi
  [[ -z ${VANT_DEBUG:-} || ! -f $out/snap.txt ]] || sed -n 30p "$out/snap.txt" >&2
  if [[ -f $out/snap.txt ]] && sed -n 30p "$out/snap.txt" | grep -qF "$message"; then shown=yes; fi
  if [[ ! -f $out/snap.txt ]] && grep -qF "$message" "$out/stderr.txt"; then shown=yes; fi
  scenarios=$((scenarios + 1))
  [[ $kept == yes ]] || lost=$((lost + 1))
  [[ $shown == yes ]] && told=$((told + 1))
  printf '  %-18s files kept: %-3s  message shown: %s\n' "$name" "$kept" "$shown"
  rm -rf "$scratch/before" "$out/snap.txt"
}

page1='"Work"\r\n"Editor","C:","VANT","true","B",0,"nocode","",""\r\n'
echo "full-disk: the seven writers on a full $(df -k --output=size "$disk" | tail -1 | tr -d ' ') KB tmpfs"

tree=1 fresh "CDIRTREE.001=C:\\\\OLD\r\nC:\\\\OLD\\\\LIST\r\n"
command='' run "snap $out/snap.txt" "key Enter" "key Enter"
check "tree update" "Disk full: cannot write CDIRTREE.001" CDIRTREE.001 CDIRTREE.002

fresh 'PASSWORD.DAT=1234,"abcdef"\r\n'
command=ORVLPAS run "type x" "key Enter" "type y" "key Enter" "type z" "key Enter" "snap $out/snap.txt"
# The request goes, so that the menu finds no reply and refuses.
check "gate reply" "Disk full: cannot write PASSWORD.DAT" -PASSWORD.DAT

fresh
command='' run "type 5" "key Enter" "type Work" "key Enter" "snap $out/snap.txt"
check "new page" "Disk full: cannot write PAGE5.DAT" PAGE5.DAT

fresh "PAGE1.DAT=$page1"
command='' run "type 1" "key Enter" "type 1" "key Enter" "snap $out/snap.txt"
check "fast-load launch" "Disk full: cannot write ORVL1234.BAT" ORVL1234.BAT WHERE123.DAT

fresh "PAGE1.DAT=$page1" 'APP.DAT="PAGE9.DAT",3\r\n'
command='' run "type 1" "key Enter" "key e" "snap $out/snap.txt"
check "editor hand-over" "Disk full: cannot write APP.DAT" APP.DAT

fresh 'MODULE3.DAT=Old Tool\r\nc\r\n\r\nold\r\n'
command='' run "key Ctrl+F3" "key c" "type New" "key Enter" "key Enter" "key Enter" "key Enter" \
  "key s" "snap $out/snap.txt"
check "icon settings" "Disk full: cannot write MODULE3.DAT" MODULE3.DAT

rm -rf "${disk:?}"/*
mkdir -p "$disk/c" "$scratch/before"
dd if=/dev/zero of="$disk/filler" bs=4k 2>/dev/null || true
"$vant" --headless --drive "C=$disk/c" --install "$disk/c/NEW" VER >/dev/null 2>"$out/stderr.txt" || true
inst=$disk/c/NEW check "first start" "Disk full: cannot write $disk/c/NEW/CONFIG.IFO"
if [[ -n $(ls -A "$disk/c") ]]; then
  lost=$((lost + 1))
  echo "  first start left: $(ls -A "$disk/c")"
fi

echo "full-disk: $scenarios scenarios, $lost with a lost or cut file, $told with their message"
[[ $lost -eq 0 && $told -eq $scenarios ]]
