#!/usr/bin/env bash
# Draws the README's pictures of each screen into docs/ with headless runs on a fresh
# installation in a scratch home folder, at a fixed time.
set -euo pipefail
cd "$(dirname "$0")/.."
vant="$PWD/build/vant"
[ -x "$vant" ] || bash scripts/build.sh >&2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
docs="$PWD/docs"
export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/.config"
export XDG_DATA_HOME="$scratch/home/.local/share" XDG_STATE_HOME="$scratch/home/.local/state"
mkdir -p "$HOME"
cat >"$scratch/screens.txt" <<SCRIPT
wait 1
snap $docs/page-titles.png
type 1
key Enter
wait 1
snap $docs/main-screen.png
key F6
wait 1
type 1250.5+
type 320*
type 12/
wait 1
snap $docs/calculator.png
key Esc
wait 1
key F7
wait 1
snap $docs/status.png
key x
wait 1
key x
wait 1
key /
type sh
wait 1
snap $docs/find-box.png
key Esc
wait 1
key s
wait 2
snap $docs/setup.png
key Esc
wait 2
key e
wait 2
snap $docs/editor.png
SCRIPT
"$vant" --headless --timeout 90 --clock '2026-12-13 10:30:00' --script "$scratch/screens.txt"
printf 'wait 2\nsnap %s/text-screen.png\n' "$docs" >"$scratch/text.txt"
"$vant" --headless --timeout 30 --script "$scratch/text.txt" \
  "sh -c \"printf '\\033[1;33mText screen: \\033[4mŁódź € 日本\\033[0m\\n'; ls -l --color=always /usr; sleep 5\""
ls -l "$docs"
