#!/usr/bin/env bash
# Builds the game and the data kit as a player builds them (GCC, optimised, no tests) into
# build/release. scripts/run-game.sh runs it first; CI builds it too, so a warning GCC raises
# only when optimising cannot land unseen.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/compiler-cache.sh
source scripts/compiler-cache.sh
# Line tables are enough for a crash's backtrace; GCC's full debug information (its tracking of
# every variable through the optimiser) makes this build about a third slower.
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKOVBEX_TESTS=OFF \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
    "${KOVBEX_CMAKE_CACHE[@]}" > /dev/null
cmake --build build/release --target kovbex datakit
