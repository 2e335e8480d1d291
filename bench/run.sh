#!/usr/bin/env bash
# Builds the benchmarks and runs them all: the Google benchmarks (design
# record, decoding, djpeg on the same streams, handlers, painting), then, on
# virtual X servers of its own, the program beside feh and ImageMagick's
# animate playing the same 18 pictures: the time from start to the window on
# screen; 120 steps at 500 ms, timed from the screen, for the drift of each
# from its pace; CPU use, the program's and its X server's, at 500 ms and at
# each one's fastest pace; peak memory. Writes everything to bench/results/
# and prints a summary against the targets. Takes about 5 minutes.
#
#   bench/run.sh              # 15 alternating start-up runs of each program
#   RUNS=31 bench/run.sh      # more start-up runs
#   FAST_ROUNDS=5 FAST_SECONDS=20 bench/run.sh  # at the fastest pace: more
#                             # alternating rounds (3), each longer (10 s)
#   BENCH_BUILD_DIR=build-x bench/run.sh
#   NICE=-10 bench/run.sh     # ahead of the machine's other work (needs root)
#
# It measures whatever else the machine is doing too: run it on a quiet one,
# or with NICE below 0 on a busy one, so that the timed programs (and their X
# servers) get the cores first. The load average at the start and at the end,
# and the priority, are in the summary.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build="$(realpath -m "${BENCH_BUILD_DIR:-build-bench}")"
runs="${RUNS:-15}"
fast_rounds="${FAST_ROUNDS:-3}"
fast_seconds="${FAST_SECONDS:-10}"
results="$root/bench/results"
mkdir -p "$results"
priority=()
[[ -n "${NICE:-}" ]] && priority=(nice -n "$NICE")
echo "${NICE:-0}" >"$results/nice.txt"

# Only the benchmarks need these; ./test does not.
packages=(feh libjpeg-turbo-progs python3 libbenchmark-dev libxdamage-dev)
tools/install-packages.sh program test
tools/install-packages.sh "${packages[@]}"

echo "== Building in $build"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBROVASK_BENCH=ON >/dev/null
cmake --build "$build" --target brovask_valve handlers_bench design_bench extract_streams \
  first_picture_time picture_changes bare_window
program="$build/brovask_valve"
timer="$build/bench/first_picture_time"
watcher="$build/bench/picture_changes"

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
# Without a window manager animate puts its window at (640, 640), partly off
# the screen, where the X server draws less of it; the others' windows lie
# wholly on it. Each picture's pace is in hundredths of a second unless given
# as TICKSxTICKS_PER_SECOND.
animate_at=(animate -geometry +0+0)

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
    animate) command=("${animate_at[@]}" -delay 50 "${cycle[@]}") ;;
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

clock_ticks=$(getconf CLK_TCK)
cpu_ticks() { sed 's/.*) //' "/proc/$1/stat" | awk '{print $12 + $13}'; }
hwm_kb() { awk '/^VmHWM/ {print $2}' "/proc/$1/status"; }
# CPU of the process PID and of the X server XVFB_PID over SECONDS: the clock
# ticks each used.
measure_cpu() {
  local pid=$1 xvfb=$2 seconds=$3
  local before xvfb_before
  before=$(cpu_ticks "$pid")
  xvfb_before=$(cpu_ticks "$xvfb")
  sleep "$seconds"
  echo "$(($(cpu_ticks "$pid") - before)) $(($(cpu_ticks "$xvfb") - xvfb_before))"
}
# The command that plays the 18 pictures, for each of the three, at PACE:
# "slow" is the program's stored 500 ms; "fast" is each one's fastest pace,
# for the peers the setting nearest to the program's one picture each 16 ms:
# animate -delay 16x1000 (16 ms asked for; -delay 1 gives 10 ms, -delay 2
# 20 ms), feh -D 0.01 (feh decodes each picture as it shows it, which adds
# some 6 ms to the pace asked for). The figures give the pace each reached.
player() {
  local who=$1 pace=$2
  case $who-$pace in
  program-*) player_command=("$program") ;;
  feh-slow) player_command=(feh -D 0.5 "${cycle[@]}") ;;
  feh-fast) player_command=(feh -D 0.01 "${cycle[@]}") ;;
  animate-slow) player_command=("${animate_at[@]}" -delay 50 "${cycle[@]}") ;;
  animate-fast) player_command=("${animate_at[@]}" -delay 16x1000 "${cycle[@]}") ;;
  esac
}
declare -A window_name=([program]=Zavrelimunqostardifelbrok [feh]='^feh ' [animate]='^ImageMagick')
: >"$results/memory_cpu.txt"

echo "== Playing at 500 ms: 120 steps of each, side by side, and the program's CPU"
# Each of the three plays on an X server of its own while a watcher times its
# steps from the screen; a fourth server runs the program alone for its CPU
# and memory, unwatched. About 65 s in all.
watchers=()
for who in program feh animate; do
  start_another_xvfb drift_display -br
  player "$who" slow
  DISPLAY=$drift_display "${priority[@]}" "$watcher" --count 120 --timeout-ms 90000 \
    -- "${player_command[@]}" >"$results/drift_$who.txt" &
  watchers+=($!)
done

"${priority[@]}" "$program" &
program_pid=$!
timeout 20 xdotool search --sync --onlyvisible --name "${window_name[program]}" >/dev/null
sleep 3
echo "hwm_kb_playing $(hwm_kb "$program_pid")" >>"$results/memory_cpu.txt"
read -r ticks xvfb_ticks < <(measure_cpu "$program_pid" "$xvfb_pid" 55)
echo "cpu_ticks_slow $ticks 55 $clock_ticks" >>"$results/memory_cpu.txt"
echo "xvfb_ticks_slow $xvfb_ticks 55 $clock_ticks" >>"$results/memory_cpu.txt"
kill "$program_pid"
wait "$program_pid" 2>/dev/null || true
program_pid=""
for index in "${!watchers[@]}"; do
  wait "${watchers[$index]}" || echo "  the drift run $index saw fewer than 120 steps" >&2
done
for who in program feh animate; do
  awk -v who="$who" '/^change/ {n = $2; t[n] = $3}
    END {if (n > 1) printf "  %-8s %d steps, drift %+.1f ms\n", who, n, t[n] - t[1] - (n - 1) * 500}' \
    "$results/drift_$who.txt"
done

echo "== The fastest pace: $fast_rounds alternating rounds of $fast_seconds s each, on one X server"
# The program goes to its fastest once the pointer moves over its window; the
# others are there at once, and get the same moves. Then the CPU of the
# player and of the X server over FAST_SECONDS, and a watcher times 60 steps
# for the pace reached (after the CPU: its reading back costs the X server). A line
# for each: who, its clock ticks, the X server's, the seconds, ticks a second,
# the mean time between steps in ms, its peak memory in KiB.
: >"$results/fast.txt"
for round in $(seq "$fast_rounds"); do
  for who in program animate feh; do
    player "$who" fast
    "${priority[@]}" "${player_command[@]}" >/dev/null 2>&1 &
    program_pid=$!
    window=$(timeout 20 xdotool search --sync --onlyvisible --name "${window_name[$who]}" | head -n1)
    xdotool mousemove --window "$window" 400 300
    for step in $(seq 20); do
      xdotool mousemove --window "$window" $((300 + step * 10)) $((200 + step * 5))
      sleep 0.05
    done
    sleep 1
    figures=$(measure_cpu "$program_pid" "$xvfb_pid" "$fast_seconds")
    pace=$("$watcher" --count 60 --skip-ms 0 --timeout-ms 10000 |
      awk '/^change/ {n = $2; t[n] = $3} END {if (n > 1) printf "%.2f", (t[n] - t[1]) / (n - 1)}' ||
      true)
    echo "$who $figures $fast_seconds $clock_ticks ${pace:--} $(hwm_kb "$program_pid")" >>"$results/fast.txt"
    if [[ $who == program ]]; then
      program_status=$(grep -E '^(RssAnon|RssFile|Threads)' "/proc/$program_pid/status" |
        tr -d ':' | awk '{print tolower($1), $2}')
    fi
    kill "$program_pid"
    wait "$program_pid" 2>/dev/null || true
    program_pid=""
    printf '  round %d %s\n' "$round" "$(tail -n1 "$results/fast.txt")"
  done
done

echo "$program_status" >>"$results/memory_cpu.txt"

cat /proc/loadavg >"$results/load_end.txt"
python3 "$root/bench/summary.py" "$results" | tee "$results/summary.md"
