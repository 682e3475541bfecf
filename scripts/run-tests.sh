#!/usr/bin/env bash
# Builds the test configuration (AddressSanitizer + UndefinedBehaviorSanitizer) and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
# Each phase's start and length, so a slow CI run shows where the time went.
phase_start=$(date +%s)
phase() {
    local now
    now=$(date +%s)
    echo "phase: ${phase_name:-start} took $((now - phase_start)) s; next: $1 (at $now)"
    phase_name=$1 phase_start=$now
}
phase install-deps
bash scripts/install-deps.sh
# shellcheck source=scripts/compiler-cache.sh
source scripts/compiler-cache.sh
jobs=$(nproc)
phase test-build
# One clang build serves the tests, the benchmarks (which only have to build here; they are
# measured in Release by scripts/run-benchmarks.sh) and the libFuzzer targets, so the game is
# compiled once; clang also compiles the tests' precompiled header far faster than GCC.
CC=clang CXX=clang++ cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DKOVBEX_SANITIZE=ON -DKOVBEX_TESTS=ON -DKOVBEX_BENCH=ON -DKOVBEX_LIBFUZZER=ON \
    "${KOVBEX_CMAKE_CACHE[@]}"
cmake --build build/test -j "$jobs"
export SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null
phase test-run
ctest --test-dir build/test --output-on-failure -j "$jobs" | tee build/test/ctest.log
grep -q "tests passed, 0 tests failed out of" build/test/ctest.log
# The test programs run in shards and long suites of their own: count their tests, and each
# other check once.
others=$(grep "Test *#[0-9]*: " build/test/ctest.log | grep -vc " test_[a-z_]*\.[A-Za-z0-9]* ")
passed=$(sed -n 's/^\[  PASSED  \] \([0-9]*\) tests\?\.$/\1/p' build/test/Testing/Temporary/LastTest.log |
    awk -v others="$others" '{ n += $1 } END { print n + others }')

# The movie thread under ThreadSanitizer: only its test program is built.
phase tsan-build
CC=clang CXX=clang++ cmake -S . -B build/tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKOVBEX_TSAN=ON \
    -DKOVBEX_TESTS=ON \
    "${KOVBEX_CMAKE_CACHE[@]}"
cmake --build build/tsan -j "$jobs" --target test_movies_tsan
phase tsan-run
TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" build/tsan/tests/test_movies_tsan
passed=$((passed + 1))

# Every file reader under libFuzzer, for a fixed number of runs from its seeds, so a reader that
# crashes on a mutated file fails here.
targets=$(cd fuzz && ls ./*_fuzz.cpp | sed 's|^\./||; s|\.cpp$||')
fuzz_one() {
    local corpus=build/test/corpus/$1
    rm -rf "$corpus" "$corpus.log" "$corpus.rc"
    build/test/fuzz/"$1" --write-seeds "$corpus" > /dev/null
    local rc=0 runs=10000
    # Each run of the script runner plays 64 ticks of a two-wrestler match, a thousand times
    # the work of a file reader's run.
    [ "$1" = script_runner_fuzz ] && runs=1000
    # Each run of the hall lights lights, fades and draws the whole sample hall a few times.
    [ "$1" = hall_lights_fuzz ] && runs=2000
    # Each run of the ring tables writes an archive again and loads, ticks, draws and releases
    # the ring, the replay frame or the belt card: about 75 ms.
    [ "$1" = ring_tables_fuzz ] && runs=300
    # Each run of the item files writes the items' archive again and loads, places and
    # releases the sample items with the fuzzed file among them: about 35 ms.
    [ "$1" = item_files_fuzz ] && runs=300
    # Each run of the profile pages opens and closes all nine pages of the editor over the
    # record: about a second under the sanitizers.
    [ "$1" = profile_pages_fuzz ] && runs=60
    # Each run of these sets up a game's files or fireworks around the input: 10 to 40 ms under
    # the sanitizers, where most readers take well under one.
    case $1 in
        charhead_fuzz | edit_lists_fuzz | edit_save_record_fuzz | edited_superstars_fuzz | \
            enemy_list_fuzz | firework_base_fuzz | \
            firework_list_fuzz | fml_fuzz | front_end_lists_fuzz | interflag_fuzz | \
            menu_movie_fuzz | message_text_fuzz | museum_sound_list_fuzz | textreader_fuzz | \
            caption_glyphs_fuzz)
            runs=2000
            ;;
    esac
    build/test/fuzz/"$1" -runs=$runs -seed=1 "$corpus" > "$corpus.log" 2>&1 || rc=$?
    echo "$rc" > "$corpus.rc"
}
phase fuzz-run
# The targets run side by side, one per core; each run is the same as when run alone.
for target in $targets; do
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
    fuzz_one "$target" &
done
wait
for target in $targets; do
    corpus=build/test/corpus/$target
    if [ "$(cat "$corpus.rc" 2>/dev/null)" != 0 ]; then
        cat "$corpus.log" || true
        echo "fuzz: $target failed"
        exit 1
    fi
    echo "fuzz: $target $(tail -n 1 "$corpus.log")"
    passed=$((passed + 1))
done
phase end
echo "all: $passed passed, 0 failed"
