#!/usr/bin/env bash
# Installs the build into a fresh prefix, as a packager does, and checks that
# a desktop finds everything there: the program, an entry that
# desktop-file-validate accepts and whose Exec and Icon name what was
# installed, and a square icon with a transparent background.
#   install_test.sh BUILD-DIR
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

program="$prefix/bin/brovask_valve"
entry="$prefix/share/applications/brovask_valve.desktop"
icon="$prefix/share/icons/hicolor/256x256/apps/brovask_valve.png"
[[ -x "$program" ]] || fail "no program at $program"
[[ -f "$entry" ]] || fail "no desktop entry at $entry"
[[ -f "$icon" ]] || fail "no icon at $icon"

desktop-file-validate "$entry" || fail "desktop-file-validate refuses $entry"
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
icon_name=$(sed -n 's/^Icon=//p' "$entry")
[[ "$exec_name" == "$(basename "$program")" ]] || fail "Exec=$exec_name is not the installed program"
[[ "$icon_name" == "$(basename "$icon" .png)" ]] || fail "Icon=$icon_name is not the installed icon"

# The installed program finds every library it needs.
if ldd "$program" | grep -q "not found"; then
  fail "the installed program misses libraries: $(ldd "$program" | grep 'not found')"
fi

read -r width height alpha < <(identify -format '%w %h %A\n' "$icon")
[[ "$width" == 256 && "$height" == 256 ]] || fail "icon is ${width}x${height}, not 256x256"
[[ "$alpha" =~ ^(True|Blend)$ ]] || fail "icon has no alpha channel ($alpha)"
corner=$(convert "$icon" -format '%[fx:int(255*p{0,0}.a)]' info:)
middle=$(convert "$icon" -format '%[fx:int(255*p{128,128}.a)]' info:)
[[ "$corner" == 0 ]] || fail "the icon's corner is not transparent (alpha $corner)"
[[ "$middle" == 255 ]] || fail "the icon's middle is not opaque (alpha $middle)"
echo "installed: $program, $entry, $icon"
