#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what an installed vant needs: the
# program runs headless from there, finds its window module from its real path (also through
# a link in another folder), and the desktop entry, metainfo, manual page and icons are in
# place and accepted by their validators when those are installed. The Debian package is
# made and unpacked the same way.
# Usage: install-test.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
id=org.orvaldex.vant
for f in bin/vant lib/vant/vant-sdl.so share/applications/$id.desktop \
         share/metainfo/$id.metainfo.xml share/man/man1/vant.1 \
         share/icons/hicolor/scalable/apps/$id.svg; do
  [ -e "$prefix/$f" ] || fail "the installation lacks $f"
done
# Each PNG is as large as the folder it is in says.
for size in 16 32 48 64 128 256; do
  png="$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
  [ -e "$png" ] || fail "no ${size}x${size} icon"
  read -r width height < <(od -An -tu1 -j16 -N8 "$png" |
    awk '{ print $1*16777216 + $2*65536 + $3*256 + $4, $5*16777216 + $6*65536 + $7*256 + $8 }')
  [ "$width x $height" = "$size x $size" ] || fail "the ${size}x${size} icon is $width x $height"
done

# Headless from the prefix, with its own home: it makes its installation and answers.
home="$work/home"
mkdir -p "$home"
out=$(env -u DISPLAY -u WAYLAND_DISPLAY HOME="$home" XDG_CONFIG_HOME="$home/.config" \
  XDG_DATA_HOME="$home/.local/share" "$prefix/bin/vant" --headless VER 2>&1) ||
  fail "the installed vant failed headless: $out"
[ -e "$home/.local/share/vant/PAGE1.DAT" ] || fail "the installed vant made no installation"
"$prefix/bin/vant" --version | grep -q "^vant " || fail "--version of the installed vant"

# Without a display the window module itself refuses: so it was found and loaded.
mkdir -p "$work/elsewhere"
ln -s "$prefix/bin/vant" "$work/elsewhere/vant"
for program in "$prefix/bin/vant" "$work/elsewhere/vant"; do
  status=0
  err=$(env -u DISPLAY -u WAYLAND_DISPLAY HOME="$home" "$program" 2>&1) || status=$?
  [ "$status" -eq 1 ] || fail "$program without a display: status $status"
  case $err in
    *"no display"*) ;;
    *) fail "$program did not load its window module: $err" ;;
  esac
done

# The Debian package holds the same tree under /usr, and its vant finds its module there.
if command -v dpkg-deb >/dev/null; then
  (cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/deb" >/dev/null) ||
    fail "cpack -G DEB"
  deb=("$work"/deb/vant_*.deb)
  [ -f "${deb[0]}" ] || fail "cpack made no package"
  dpkg-deb -f "${deb[0]}" Depends | grep -q libsdl2 || fail "the package does not depend on SDL2"
  dpkg-deb -f "${deb[0]}" Depends | grep -q libdecor-0-plugin-1-cairo ||
    fail "the package does not depend on the libdecor plugin that draws title bars"
  dpkg-deb -x "${deb[0]}" "$work/unpacked"
  for f in bin/vant lib/vant/vant-sdl.so share/applications/$id.desktop share/man/man1/vant.1; do
    [ -e "$work/unpacked/usr/$f" ] || fail "the package lacks /usr/$f"
  done
  status=0
  err=$(env -u DISPLAY -u WAYLAND_DISPLAY HOME="$home" "$work/unpacked/usr/bin/vant" 2>&1) ||
    status=$?
  case $status:$err in
    1:*"no display"*) ;;
    *) fail "the packaged vant did not load its window module: $err" ;;
  esac
else
  echo "dpkg-deb is not installed: the Debian package is not checked"
fi

if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix/share/applications/$id.desktop" ||
    fail "desktop-file-validate"
else
  echo "desktop-file-validate is not installed: the desktop entry is not validated"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >"$work/as.log" 2>&1 ||
    { cat "$work/as.log" >&2; fail "appstreamcli validate"; }
else
  echo "appstreamcli is not installed: the metainfo file is not validated"
fi
if command -v man >/dev/null; then
  warnings=$(MANWIDTH=80 man --warnings -l "$prefix/share/man/man1/vant.1" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "man -l: $warnings"
  MANWIDTH=80 man -l "$prefix/share/man/man1/vant.1" 2>/dev/null | grep -q "EXIT STATUS" ||
    fail "the manual page has no EXIT STATUS section"
else
  echo "man is not installed: the manual page is not checked"
fi
echo "installed into a temporary prefix: all checks passed"
