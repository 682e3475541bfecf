#!/usr/bin/env bash
# Builds the Release configuration and runs every benchmark once; all figures go to one file,
# build/bench/results.json, so a run can be compared with the one before.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# shellcheck source=scripts/compiler-cache.sh
source scripts/compiler-cache.sh
jobs=$(nproc)
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DKOVBEX_TESTS=ON \
    "${KOVBEX_CMAKE_CACHE[@]}"
cmake --build build/bench -j "$jobs" --target kovbex_bench
build/bench/bench/kovbex_bench --benchmark_out=build/bench/results.json --benchmark_out_format=json
echo "Results: build/bench/results.json"
