#!/usr/bin/env bash
# Builds the test configuration (AddressSanitizer + UndefinedBehaviorSanitizer) and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=$(nproc)
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKOVBEX_SANITIZE=ON -DKOVBEX_TESTS=ON
cmake --build build/test -j "$jobs"
export SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null
ctest --test-dir build/test --output-on-failure -j "$jobs"

# The movie thread under ThreadSanitizer: only its test program is built.
cmake -S . -B build/tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKOVBEX_TSAN=ON -DKOVBEX_TESTS=ON
cmake --build build/tsan -j "$jobs" --target test_movies_tsan
TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" build/tsan/tests/test_movies_tsan
