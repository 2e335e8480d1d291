# Sourced by scripts that need an X server of their own: starts Xvfb on a free
# display in the folder $work, exports DISPLAY, and stops it (and the program
# in $program_pid, if any) when the script exits, removing $work too.
#   work=$(mktemp -d); source tools/xvfb-session.sh; start_xvfb [XVFB-OPTION...]
xvfb_prefix=()
xvfb_pid=""
program_pid=""
cleanup() {
  [[ -n "$program_pid" ]] && kill "$program_pid" 2>/dev/null || true
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Options go before the screen; a command prefix (such as nice) can be given
# in the array $xvfb_prefix.
start_xvfb() {
  "${xvfb_prefix[@]}" Xvfb -displayfd 3 "$@" -screen 0 1280x1024x24 -nolisten tcp -noreset \
    3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [[ -s "$work/display" ]] && break
    sleep 0.1
  done
  [[ -s "$work/display" ]] || { echo "Xvfb did not start" >&2; exit 1; }
  export DISPLAY=":$(head -n1 "$work/display")"
  unset WAYLAND_DISPLAY
}
