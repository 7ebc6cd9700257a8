# Sourced by the Wayland test and benchmark: a headless sway of the caller's own, run with the
# programs under it as an unprivileged user (sway refuses root).
#   sway_user_ready        whether there is such a user and the tools; else status 1, why in sway_why
#   sway_start WORK        starts sway with its runtime folder under WORK (owned by that user)
#   as_user CMD...         runs CMD as that user in the session (environment cleared)
#   as_user_exec CMD... &  the same in the background, its pid in $!
#   sway_stop              ends sway

sway_user_ready() {
  local tool
  for tool in sway swaymsg grim wtype python3 setpriv; do
    command -v "$tool" >/dev/null || { sway_why="$tool is not installed (scripts/deps.sh test)"; return 1; }
  done
  if [ "$(id -u)" -eq 0 ]; then
    id -u nobody >/dev/null 2>&1 || { sway_why="no unprivileged user (nobody) to run sway as"; return 1; }
    sway_uid=$(id -u nobody) sway_gid=$(id -g nobody)
  else
    sway_uid=$(id -u) sway_gid=$(id -g)
  fi
}

# The command line that runs what follows it as that user, in sway_cmd.
sway_user_command() {
  sway_cmd=()
  [ "$(id -u)" -eq 0 ] && sway_cmd=(setpriv --reuid="$sway_uid" --regid="$sway_gid" --clear-groups --)
  sway_cmd+=(env -i PATH=/usr/local/bin:/usr/bin:/bin HOME="$sway_home"
             XDG_RUNTIME_DIR="$sway_runtime" LANG=C.UTF-8)
  [ -n "${WAYLAND_DISPLAY:-}" ] && sway_cmd+=(WAYLAND_DISPLAY="$WAYLAND_DISPLAY" SWAYSOCK="$SWAYSOCK")
  true
}

as_user() {
  sway_user_command
  "${sway_cmd[@]}" "$@"
}

# As as_user, in place of the shell: `as_user_exec CMD &` leaves the program's pid in $!.
as_user_exec() {
  sway_user_command
  exec "${sway_cmd[@]}" "$@"
}

sway_start() {
  local work=$1 tries
  sway_runtime="$work/runtime" sway_home="$work/home"
  mkdir -p "$sway_runtime" "$sway_home"
  chmod 0700 "$sway_runtime"
  chown "$sway_uid:$sway_gid" "$sway_runtime" "$sway_home"
  cat >"$work/sway.conf" <<'CONF'
output HEADLESS-1 resolution 1280x1024
default_border none
xwayland disable
CONF
  chmod 644 "$work/sway.conf"
  unset WAYLAND_DISPLAY SWAYSOCK
  as_user_exec env WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
    sway -c "$work/sway.conf" >"$work/sway.log" 2>&1 &
  sway_pid=$!
  for tries in $(seq 100); do
    SWAYSOCK=$(ls "$sway_runtime"/sway-ipc.*.sock 2>/dev/null | head -1 || true)
    WAYLAND_DISPLAY=$(cd "$sway_runtime" && ls wayland-* 2>/dev/null | grep -v lock | head -1 || true)
    [ -n "$SWAYSOCK" ] && [ -n "$WAYLAND_DISPLAY" ] && break
    kill -0 "$sway_pid" 2>/dev/null || break
    sleep 0.1
  done
  if [ -z "$SWAYSOCK" ] || [ -z "$WAYLAND_DISPLAY" ]; then
    echo "sway did not start:" >&2
    cat "$work/sway.log" >&2
    return 1
  fi
  export WAYLAND_DISPLAY SWAYSOCK
}

sway_stop() {
  if [ -n "${sway_pid:-}" ]; then
    kill "$sway_pid" 2>/dev/null && wait "$sway_pid" 2>/dev/null || true
    sway_pid=
  fi
  true
}

# sway_window_rect PID: "x y width height" of the window of that process, once it shows.
sway_window_rect() {
  as_user swaymsg -t get_tree | python3 -c '
import json, sys
def walk(node):
    if node.get("pid") == int(sys.argv[1]) and node["rect"]["width"] > 0:
        r = node["rect"]
        print(r["x"], r["y"], r["width"], r["height"])
        sys.exit(0)
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        walk(child)
walk(json.load(sys.stdin))' "$1"
}
