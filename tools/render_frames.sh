#!/usr/bin/env bash
# Renders the 19 pictures of the set from the scenes in assets/scene and
# encodes them into assets/frames/image1_00.jpg ... image1_18.jpg, in holder
# order. Holder 0 is the overall view; holder h (1 ... 18) shows the crank
# (19 - h) * 20 degrees past its top position, so holder 1 is the top position
# and the set plays from holder 18 down to holder 1.
#
# Not part of the build: run it by hand after changing a scene. It installs
# POV-Ray and the build tools it needs when they are missing (Debian).
#
#   tools/render_frames.sh [build-dir]
#
# ENCODE_FRAME=<path> uses an encoder that is already built instead.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-frames}
frames=$root/assets/frames
scene=$root/assets/scene

# The encoder is built with the rest of the project, so it needs what the
# project needs.
"$root/tools/install-packages.sh" program libjpeg62-turbo-dev
"$root/tools/install-packages.sh" povray

encoder=${ENCODE_FRAME:-}
if [ -z "$encoder" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DBUILD_TESTING=OFF -DBROVASK_ASSET_TOOLS=ON >/dev/null
    ninja -C "$build" encode_frame >/dev/null
    encoder=$build/tools/encode_frame
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# POV-Ray reads and writes only below its working directory (and /tmp), so the
# scenes are rendered from a copy.
cp "$scene"/*.pov "$scene"/*.inc "$work"/

render() {
    local holder=$1 name
    name=$(printf 'image1_%02d' "$holder")
    local options=(+W800 +H600 +A0.1 +AM2 +R3 +FN -D -V +WT1 +O"$name.png")
    if [ "$holder" -eq 0 ]; then
        povray +Ioverview.pov "${options[@]}"
    else
        povray +Iengine.pov "${options[@]}" \
            Declare=Crank_Angle=$(( (19 - holder) % 18 * 20 ))
    fi >"$name.log" 2>&1 || { cat "$name.log" >&2; return 1; }
}
export -f render

start=$(date +%s)
cd "$work"
seq 0 18 | xargs -P "$(nproc)" -I{} bash -c 'render {}'
echo "rendered 19 pictures in $(( $(date +%s) - start )) s"

mkdir -p "$frames"
for holder in $(seq 0 18); do
    name=$(printf 'image1_%02d' "$holder")
    "$encoder" "$name.png" "$frames/$name.jpg"
done
ls -l "$frames"
