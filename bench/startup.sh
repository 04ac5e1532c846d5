#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the program and the minimal window optimised into build-startup/ (or
# $BUILD_DIR) and measures their start-up on a private X display; arguments go
# to startup.py (e.g. --runs 10).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build-startup}
"$root/tools/install-deps"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSOF2_BUILD_BENCH=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j2 --target sof2name minimal_window >/dev/null
exec python3 "$root/bench/startup.py" --program "$build/qt/sof2name" --minimal "$build/bench/minimal_window" "$@"
