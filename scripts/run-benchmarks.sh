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
cmake --build build/bench -j "$jobs" --target kovbex_bench kovbex_memory_bench datakit kovbex
# The sample installs are written once, before any figure is taken.
build/bench/tools/datakit/datakit content build/bench/sample-content > /dev/null
build/bench/tools/datakit/datakit sample build/bench/sample > /dev/null
export KOVBEX_SAMPLE_CONTENT=$PWD/build/bench/sample-content
# The GL figures are taken on Mesa's software rasteriser with two threads, and every benchmark
# runs pinned to two cores (KOVBEX_BENCH_CPUS, default 0,1): the machine the targets are set for.
export LIBGL_ALWAYS_SOFTWARE=1 GALLIUM_DRIVER=llvmpipe LP_NUM_THREADS=2
pin=(taskset -c "${KOVBEX_BENCH_CPUS:-0,1}")
"${pin[@]}" build/bench/bench/kovbex_bench \
    --benchmark_out=build/bench/speed.json --benchmark_out_format=json
# A peak memory is the whole process's: one fresh process per device.
for device in GL Recording; do
    "${pin[@]}" build/bench/bench/kovbex_memory_bench \
        --benchmark_filter="^ArenaMatchMemory/$device\$" \
        --benchmark_out="build/bench/memory-$device.json" --benchmark_out_format=json
done
# The idle main menu in a real window: its processor share, every thread of the game counted.
bash scripts/install-deps.sh xdotool
"${pin[@]}" bash scripts/idle-menu-share.sh build/bench/sample 20 build/bench/idle-menu.json
jq -s '.[0] + {benchmarks: (map(.benchmarks) | add)}' build/bench/speed.json \
    build/bench/memory-GL.json build/bench/memory-Recording.json build/bench/idle-menu.json \
    > build/bench/results.json
echo "Results: build/bench/results.json"
