#!/usr/bin/env bash
# Peak resident memory (VmHWM) of the program after 3 s of playing, on a
# Wayland desktop (weston's headless backend) and on an X server (Xvfb): on
# Wayland as the toolkit chooses (EGL, which brings Mesa and LLVM in) and with
# the user's choice of plain shared memory instead
# (QT_WAYLAND_CLIENT_BUFFER_INTEGRATION=none, which costs Qt's own title bar).
# Prints the median of RUNS runs of each (default 5), in kB as /proc reports
# them. Needs no display.
#
#   bench/display_memory.sh            # the program in build/
#   PROGRAM=path/to/brovask_valve RUNS=9 bench/display_memory.sh
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-packages.sh program test
program="$(realpath "${PROGRAM:-build/brovask_valve}")"
runs="${RUNS:-5}"
[[ -x "$program" ]] || { echo "No program at $program: build it first (tools/build.sh)" >&2; exit 1; }

work=$(mktemp -d)
source tools/xvfb-session.sh
weston_pid=""
stop_all() {
  [[ -n "$weston_pid" ]] && kill "$weston_pid" 2>/dev/null || true
  cleanup
}
trap stop_all EXIT

start_xvfb
mkdir -m 700 "$work/runtime"
XDG_RUNTIME_DIR="$work/runtime" weston --backend=headless-backend.so --use-pixman \
  --socket=memory --width=1280 --height=1024 --idle-time=0 --no-config >"$work/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 300); do
  [[ -S "$work/runtime/memory" ]] && break
  sleep 0.1
done
[[ -S "$work/runtime/memory" ]] || { echo "weston did not start" >&2; exit 1; }

# VmHWM of one run, 3 s after start, with the environment given.
hwm_after_playing() {
  env "$@" "$program" &
  program_pid=$!
  sleep 3
  awk '/^VmHWM/ {print $2}' "/proc/$program_pid/status"
  kill "$program_pid"
  wait "$program_pid" 2>/dev/null || true
  program_pid=""
}

median_of_runs() {
  for _ in $(seq "$runs"); do
    hwm_after_playing "$@"
  done | sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'
}

wayland=(DISPLAY= XDG_RUNTIME_DIR="$work/runtime" WAYLAND_DISPLAY=memory QT_QPA_PLATFORM=wayland)
echo "wayland_kb $(median_of_runs "${wayland[@]}")"
echo "wayland_no_egl_kb $(median_of_runs "${wayland[@]}" QT_WAYLAND_CLIENT_BUFFER_INTEGRATION=none)"
echo "x11_kb $(median_of_runs QT_QPA_PLATFORM=xcb)"
