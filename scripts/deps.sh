#!/usr/bin/env bash
# Installs the Debian packages that are missing: `deps.sh run` those vant needs to build and
# run, `deps.sh test` (the default) those and what the tests, fuzzing and the install checks
# need too. As root it installs them; otherwise it prints the one command to run.
set -euo pipefail
run_packages=(cmake g++ pkg-config libsodium-dev libpng-dev zlib1g-dev libsdl2-dev libx11-dev
              libvterm-dev unifont libdecor-0-plugin-1-cairo)
test_packages=(python3 libgtest-dev libgmock-dev libbenchmark-dev console-data xvfb xdotool
               x11-apps clang clang-format libclang-rt-14-dev desktop-file-utils appstream
               man-db time sway grim wtype)
case "${1:-test}" in
  run) packages=("${run_packages[@]}") ;;
  test) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
  *) echo "usage: deps.sh [run|test]" >&2; exit 2 ;;
esac
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -eq 0 ]; then
  echo "Installing: ${missing[*]}" >&2
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq >&2
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
else
  echo "Missing packages. Run:" >&2
  echo "  sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi
