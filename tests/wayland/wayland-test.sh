#!/usr/bin/env bash
# vant in a window on a Wayland compositor without X: sway's headless back end, the picture
# taken with grim, keys typed with wtype. The menu must be drawn at the window's place as the
# headless snap of the same run shows it, scaled by the window's factor, and PgDn must show the
# next page. Ends with status 77 (skipped) when the tools or an unprivileged user are missing.
# Usage: wayland-test.sh BUILD_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
vant=$(cd "$1" && pwd)/vant
source "$here/../../scripts/sway-session.sh"
if ! sway_user_ready; then
  echo "SKIP: $sway_why" >&2
  exit 77
fi
work=$(mktemp -d)
cleanup() {
  local status=$?
  [ -n "${vant_pid:-}" ] && kill "$vant_pid" 2>/dev/null && wait "$vant_pid" 2>/dev/null || true
  [ -n "${keyboard_pid:-}" ] && kill "$keyboard_pid" 2>/dev/null && wait "$keyboard_pid" 2>/dev/null || true
  sway_stop
  rm -rf "$work"
  exit "$status"
}
trap cleanup EXIT
chmod 755 "$work"
fail() { echo "FAIL: $*" >&2; exit 1; }

sway_start "$work" || fail "sway did not start"
as_user test -x "$vant" || { echo "SKIP: $vant cannot be run by user $sway_uid" >&2; exit 77; }

# A fresh installation for each run, alike, straight to the menu's first page and never blanked:
# in the window the fixed clock moves on with every poll for keys.
clock="2024-03-01 09:30:00"
for inst in "$work/inst" "$work/window-inst"; do
  "$vant" --headless --install "$inst" VER >/dev/null 2>&1 || fail "no installation made"
  printf 'Do not update directory file at startup.\r\n' >"$inst/NOTREE.IFO"
  printf '1\r\n' >"$inst/ORVLMODE.DAT"
  sed -i 's/"YES"\r$/"NO"\r/' "$inst/CONFIG.IFO"
done
chown -R "$sway_uid:$sway_gid" "$work/window-inst"
printf 'snap %s\nkey PgDn\nsnap %s\n' "$work/page1.png" "$work/page2.png" >"$work/snap.script"
"$vant" --headless --install "$work/inst" --clock "$clock" --script "$work/snap.script" \
  >/dev/null 2>&1 || fail "the headless run failed"
cmp -s "$work/page1.png" "$work/page2.png" && fail "PgDn changed nothing in the headless run"

# A keyboard on the seat all along, as on a desktop: SDL 2.26 crashes when the seat's last
# keyboard goes, as each wtype's own does when it ends.
as_user_exec wtype -s 600000 &
keyboard_pid=$!
as_user_exec env SDL_VIDEODRIVER=wayland "$vant" --install "$work/window-inst" --clock "$clock" \
  2>"$work/errors" &
vant_pid=$!
rect=
for tries in $(seq 100); do
  rect=$(sway_window_rect "$vant_pid") && [ -n "$rect" ] && break
  kill -0 "$vant_pid" 2>/dev/null || fail "vant ended: $(cat "$work/errors")"
  sleep 0.1
done
[ -n "$rect" ] || fail "no window appeared"

# shows SNAP: whether the window comes to show the snap, pixel for pixel but for the header's
# clock, which the window's run has moved on.
shows() {
  local differ=
  for tries in $(seq 30); do
    as_user grim -t ppm - >"$work/shot.ppm"
    # shellcheck disable=SC2086
    differ=$(python3 "$here/window-picture.py" "$work/shot.ppm" "$1" $rect)
    [ "$differ" = 0 ] && return 0
    sleep 0.1
  done
  echo "the window differs from $(basename "$1") in $differ pixels (window at $rect)" >&2
  cp "$work/shot.ppm" "${TMPDIR:-/tmp}/wayland-test-shot.ppm"
  return 1
}
shows "$work/page1.png" || fail "the first page is not drawn as its snap"
as_user wtype -k Next
shows "$work/page2.png" || fail "PgDn did not show the next page as its snap"
kill -0 "$vant_pid" 2>/dev/null || fail "vant ended: $(cat "$work/errors")"
echo "The window on Wayland shows the menu as its snap, and PgDn the next page."
