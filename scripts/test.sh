#!/usr/bin/env bash
# Builds and runs every test twice: a plain build, then one with
# AddressSanitizer and UBSan. Headless (offscreen Qt platform).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
# The floors of the tree first: a lower floor never includes a higher one.
bash scripts/layers.sh
export QT_QPA_PLATFORM=offscreen
# Let builds in other clones of the tree hit the same compiler cache.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
jobs=$(nproc)
status=0
build_and_test() {
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja "$@"
  cmake --build "$dir" -j "$jobs"
  (cd "$dir" && ctest --output-on-failure -j "$jobs") || status=1
}
build_and_test build/plain -DCMAKE_BUILD_TYPE=RelWithDebInfo
ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  build_and_test build/asan -DCMAKE_BUILD_TYPE=Debug -DVELMO_SANITIZE=ON -DVELMO_BENCH=OFF
exit $status
