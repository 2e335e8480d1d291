#!/usr/bin/env bash
# Builds the fuzz targets with clang in build-fuzz/ and runs each for a
# bounded time from the committed seeds. Exits non-zero on a finding.
#   tools/run_fuzzers.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
build="${BUILD_DIR:-build-fuzz}"

CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DBUILD_TESTING=ON -DBROVASK_FUZZ=ON -DBROVASK_WERROR=ON >/dev/null
cmake --build "$build" --target design_record_fuzzer picture_wrapper_fuzzer

mkdir -p "$build/findings"
status=0
for target in design_record picture_wrapper; do
  # The run grows its own corpus; the committed seeds stay as they are.
  corpus="$build/corpus/$target"
  mkdir -p "$corpus"
  echo "== ${target}_fuzzer for ${seconds} s"
  if ! "$build/fuzz/${target}_fuzzer" "$corpus" "fuzz/corpus/$target" \
      -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$build/findings/${target}-" 2>"$build/${target}_fuzzer.log"; then
    echo "${target}_fuzzer found a problem; see $build/${target}_fuzzer.log and $build/findings/" >&2
    tail -n 40 "$build/${target}_fuzzer.log" >&2
    status=1
  else
    grep -E '^stat::(number_of_executed_units|peak_rss_mb)|^#[0-9]+.*DONE' \
      "$build/${target}_fuzzer.log" || true
  fi
done
exit "$status"
