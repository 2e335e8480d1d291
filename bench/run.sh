#!/usr/bin/env bash
# Builds the benchmarks and runs them all: the Google benchmarks (design
# record, decoding, djpeg on the same streams, handlers, painting), then, on
# a virtual X server of its own, the time from start to the window on screen
# beside feh and ImageMagick's animate, the program's peak memory and its CPU
# use at the stored and at the fastest interval. Writes everything to
# bench/results/ and prints a summary against the targets.
#
#   bench/run.sh            # 15 alternating start-up runs of each program
#   RUNS=31 bench/run.sh    # more runs
#   BENCH_BUILD_DIR=build-x bench/run.sh
#   NICE=-10 bench/run.sh   # ahead of the machine's other work (needs root)
#
# It measures whatever else the machine is doing too: run it on a quiet one,
# or with NICE below 0 on a busy one, so that the timed programs (and their X
# server) get the cores first. The load average at the start and at the end,
# and the priority, are in the summary.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build="$(realpath -m "${BENCH_BUILD_DIR:-build-bench}")"
runs="${RUNS:-15}"
results="$root/bench/results"
mkdir -p "$results"
priority=()
[[ -n "${NICE:-}" ]] && priority=(nice -n "$NICE")
echo "${NICE:-0}" >"$results/nice.txt"

# Only the benchmarks need these; ./test does not.
packages=(feh libjpeg-turbo-progs python3 libbenchmark-dev)
tools/install-packages.sh program test
tools/install-packages.sh "${packages[@]}"

echo "== Building in $build"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBROVASK_BENCH=ON >/dev/null
cmake --build "$build" --target brovask_valve handlers_bench design_bench extract_streams \
  first_picture_time bare_window
program="$build/brovask_valve"
timer="$build/bench/first_picture_time"

cat /proc/loadavg >"$results/load_start.txt"
nproc >"$results/cores.txt"

echo "== Google benchmarks"
"${priority[@]}" "$build/bench/design_bench" --benchmark_out="$results/design.json" \
  --benchmark_out_format=json
"${priority[@]}" "$build/bench/handlers_bench" --benchmark_out="$results/handlers.json" \
  --benchmark_out_format=json

work="$(mktemp -d /tmp/brovask-bench-XXXXXX)"
source tools/xvfb-session.sh

# The peers are timed on the very streams the program carries.
"$build/bench/extract_streams" "$work" >/dev/null
djpeg -outfile "$work/first.ppm" "$work/holder_18.jpg"
cycle=()
for holder in $(seq 18 -1 1); do
  cycle+=("$work/$(printf 'holder_%02d.jpg' "$holder")")
done

# A black root (-br): a window reads back black until its owner paints it.
xvfb_prefix=("${priority[@]}")
start_xvfb -br

echo "== Start-up: $runs alternating runs each (ms: mapped painted picture)"
# The program's first picture comes with its first tick, one stored interval
# (500 ms) after the window is up; feh and animate show theirs at once. So the
# program's window counts as on screen when painted, the peers' when showing
# the picture. An empty Qt window shows what the toolkit alone costs.
: >"$results/startup.txt"
for run in $(seq "$runs"); do
  for who in program feh animate bare_qt; do
    until=picture
    case $who in
    program) command=("$program") ;;
    feh) command=(feh "$work/holder_18.jpg") ;;
    animate) command=(animate -delay 50 "${cycle[@]}") ;;
    bare_qt) command=("$build/bench/bare_window") until=painted ;;
    esac
    if figures=$("${priority[@]}" "$timer" --timeout-ms 20000 --until "$until" \
      "$work/first.ppm" -- "${command[@]}"); then
      echo "$who $figures" >>"$results/startup.txt"
      printf '  run %2d %-8s %s\n' "$run" "$who" "$figures"
    else
      echo "  run $run $who: no picture ($figures)" >&2
    fi
  done
done

echo "== Memory and CPU"
clock_ticks=$(getconf CLK_TCK)
cpu_ticks() { sed 's/.*) //' "/proc/$1/stat" | awk '{print $12 + $13}'; }
hwm_kb() { awk '/^VmHWM/ {print $2}' "/proc/$1/status"; }
# CPU of the program and of the X server over SECONDS, as lines NAME_slow or
# NAME_fast: clock ticks used, seconds, ticks a second.
measure_cpu() {
  local pace=$1 seconds=$2
  local before xvfb_before
  before=$(cpu_ticks "$program_pid")
  xvfb_before=$(cpu_ticks "$xvfb_pid")
  sleep "$seconds"
  echo "cpu_ticks_$pace $(($(cpu_ticks "$program_pid") - before)) $seconds $clock_ticks"
  echo "xvfb_ticks_$pace $(($(cpu_ticks "$xvfb_pid") - xvfb_before)) $seconds $clock_ticks"
}
"${priority[@]}" "$program" &
program_pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name Zavrelimunqostardifelbrok | head -n1)
sleep 3
echo "hwm_kb_playing $(hwm_kb "$program_pid")" >"$results/memory_cpu.txt"
measure_cpu slow 20 >>"$results/memory_cpu.txt"

# Any move over the picture sets the fastest interval, which then stays.
xdotool mousemove --window "$window" 400 300
for step in $(seq 20); do
  xdotool mousemove --window "$window" $((300 + step * 10)) $((200 + step * 5))
  sleep 0.05
done
sleep 1
measure_cpu fast 10 >>"$results/memory_cpu.txt"
echo "hwm_kb_after_moves $(hwm_kb "$program_pid")" >>"$results/memory_cpu.txt"
grep -E '^(RssAnon|RssFile|Threads)' "/proc/$program_pid/status" | tr -d ':' |
  awk '{print tolower($1), $2}' >>"$results/memory_cpu.txt"
kill "$program_pid"
wait "$program_pid" 2>/dev/null || true
program_pid=""

cat /proc/loadavg >"$results/load_end.txt"
python3 "$root/bench/summary.py" "$results" | tee "$results/summary.md"
