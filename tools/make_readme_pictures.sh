#!/usr/bin/env bash
# Makes the README's two pictures:
#   docs/window.png  the running window, read back from a virtual X server a
#                    few ticks after the program started;
#   docs/cycle.png   the 18 pictures of the cycle in the order they play,
#                    frames(1) … frames(18), that is holders 18, 17, … 1, each
#                    labelled with its crank angle past the top position.
# Builds the program first (in build/, or in $BUILD_DIR) if it is not built.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build="$(realpath -m "${BUILD_DIR:-build}")"

packages=(xvfb xdotool x11-apps imagemagick fonts-dejavu-core)
tools/install-packages.sh "${packages[@]}"

if [[ ! -x "$build/brovask_valve" ]]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$build" --target brovask_valve
fi
mkdir -p docs

work="$(mktemp -d /tmp/brovask-pictures-XXXXXX)"
source tools/xvfb-session.sh

# The window, as it is on screen: a server of its own, the program started as
# a user starts it, and the window read back once a few pictures have played.
start_xvfb

"$build/brovask_valve" &
program_pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name Zavrelimunqostardifelbrok |
  head -n1)
[[ -n "$window" ]] || { echo "The program's window did not appear" >&2; exit 1; }
# Four ticks at the stored 500 ms.
sleep 2.2
xwd -silent -id "$window" -out "$work/window.xwd"
kill "$program_pid"
wait "$program_pid" 2>/dev/null || true
program_pid=""
# A rendered scene has few colours worth keeping: a 256-colour palette keeps
# it faithful at a fraction of the size.
convert "$work/window.xwd" -strip +dither -colors 256 -define png:compression-level=9 \
  PNG8:docs/window.png

# The cycle: frames(k) is holder 19 - k and shows the crank k x 20 degrees
# past the top; holder 1, the last, is the top again (360 degrees).
tiles=()
for k in $(seq 1 18); do
  holder=$((19 - k))
  label="$((k * 20))°"
  ((k == 18)) && label="360° (top)"
  tiles+=(-label "frames($k): $label" "assets/frames/$(printf 'image1_%02d.jpg' "$holder")")
done
montage -font DejaVu-Sans -pointsize 13 "${tiles[@]}" -tile 6x3 -geometry 200x150+3+3 \
  -background white "$work/cycle.png"
convert "$work/cycle.png" -strip +dither -colors 256 -define png:compression-level=9 \
  PNG8:docs/cycle.png

ls -l docs/window.png docs/cycle.png
