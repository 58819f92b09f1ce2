#!/usr/bin/env bash
# Builds Velmo and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELMO_TESTS=OFF -DVELMO_BENCH=OFF
cmake --build build/release --target velmo
exec build/release/velmo "$@"
