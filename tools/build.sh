#!/usr/bin/env bash
# Configures and builds the program and its tests in build/ (or the folder
# given as $BUILD_DIR), with any further CMake options given as arguments.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${BUILD_DIR:-build}"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$build"
