#!/usr/bin/env bash
# Configures and builds in build/ (or the folder given as $BUILD_DIR), as
# $BUILD_TYPE (RelWithDebInfo by default), every target or only $BUILD_TARGET,
# with any further CMake options given as arguments.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${BUILD_DIR:-build}"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" "$@" >/dev/null
cmake --build "$build" ${BUILD_TARGET:+--target "$BUILD_TARGET"}
