# Sourced by scripts that need X servers of their own: starts Xvfb on a free
# display in the folder $work, exports DISPLAY, and stops it (and the program
# in $program_pid, if any) when the script exits, removing $work too. More
# servers can be started beside it, for programs that must not share one.
#   work=$(mktemp -d); source tools/xvfb-session.sh; start_xvfb [XVFB-OPTION...]
#   start_another_xvfb NAME [XVFB-OPTION...]   # sets NAME (its display) and NAME_pid
xvfb_prefix=()
xvfb_pid=""
program_pid=""
xvfb_pids=()
cleanup() {
  [[ -n "$program_pid" ]] && kill "$program_pid" 2>/dev/null || true
  local pid
  for pid in "${xvfb_pids[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT

# Starts one server and sets launched_display and launched_pid. Options go
# before the screen; a command prefix (such as nice) can be given in the
# array $xvfb_prefix.
launch_xvfb() {
  local files
  files=$(mktemp -d "$work/xvfb-XXXXXX")
  "${xvfb_prefix[@]}" Xvfb -displayfd 3 "$@" -screen 0 1280x1024x24 -nolisten tcp -noreset \
    3>"$files/display" 2>"$files/xvfb.log" &
  launched_pid=$!
  xvfb_pids+=("$launched_pid")
  for _ in $(seq 100); do
    [[ -s "$files/display" ]] && break
    sleep 0.1
  done
  [[ -s "$files/display" ]] || { echo "Xvfb did not start" >&2; exit 1; }
  launched_display=":$(head -n1 "$files/display")"
}

start_xvfb() {
  launch_xvfb "$@"
  xvfb_pid=$launched_pid
  export DISPLAY=$launched_display
  unset WAYLAND_DISPLAY
}

start_another_xvfb() {
  local name=$1
  shift
  launch_xvfb "$@"
  printf -v "$name" '%s' "$launched_display"
  printf -v "${name}_pid" '%s' "$launched_pid"
}
