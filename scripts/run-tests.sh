#!/usr/bin/env bash
# Builds the test configuration (AddressSanitizer + UndefinedBehaviorSanitizer) and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
mkdir -p build
# A page fault is dear on a virtual machine. The compilers' and the linker's heaps on transparent
# huge pages (where the system leaves them to the program) and grown in large steps: a clang build
# takes a quarter of the faults and about a quarter less time. Only the builds get these settings:
# the tests and the game the window road plays run with the allocator a player's game has.
build_tunables="glibc.malloc.hugetlb=1:glibc.malloc.mmap_threshold=33554432:glibc.malloc.top_pad=67108864:glibc.malloc.trim_threshold=268435456${GLIBC_TUNABLES:+:$GLIBC_TUNABLES}"
tuned() { GLIBC_TUNABLES="$build_tunables" "$@"; }
# Each phase's length and the processor time its programs used, so a slow CI run shows where
# the time went (the processor time is what a machine with fewer cores has to share out).
run_start=$(date +%s)
phase_start=$run_start
phase_cpu=0
children_cpu() {
    # The second line of `times`: the user and system time of every finished child. It has to
    # run in the shell whose children are counted: a subshell ($(...) or a pipe) starts with no
    # children of its own.
    local file=build/.times$BASHPID
    times > "$file"
    cpu=$(sed -n 2p "$file" | awk '{ for (i = 1; i <= 2; i++) { split($i, t, /[ms]/); s += t[1] * 60 + t[2] } }
        END { printf "%d", s }')
}
phase() {
    local now
    now=$(date +%s)
    children_cpu
    echo "phase: ${phase_name:-start} took $((now - phase_start)) s ($((cpu - phase_cpu)) s of processor time); next: $1 (at $now)"
    phase_name=$1 phase_start=$now phase_cpu=$cpu
}
phase install-deps
bash scripts/install-deps.sh xdotool imagemagick x11-apps
# shellcheck source=scripts/compiler-cache.sh
source scripts/compiler-cache.sh
# KOVBEX_JOBS sets how many jobs the builds and the suite run at once (default: every core).
jobs=${KOVBEX_JOBS:-$(nproc)}

# The game as the README's run command builds it (GCC, optimised), so that a warning only that
# build raises fails here too; then a one-on-one exhibition on it in a real window on a virtual X
# display, fought with the keyboard to the referee's decision. Both run beside the test phases:
# the road plays in real time and leaves most of a core idle, and when the machine is busy the
# game draws fewer frames but keeps its clock (its waits are stretched for a busy machine all the
# same). The build takes a share of the cores so that the road starts early.
road() {
    local rc=0
    phase_name=game-build phase_start=$(date +%s) phase_cpu=0
    CMAKE_BUILD_PARALLEL_LEVEL=$(((jobs + 1) / 2)) tuned bash scripts/build-game.sh || rc=$?
    phase game-road
    if [ "$rc" = 0 ]; then
        WINDOW_PACE=1.5 bash scripts/play-exhibition.sh || rc=$?
    fi
    # A short soak on the same game: the editor saving a superstar, and a match with that
    # superstar left through the pause menu (two of the modes a long session walks;
    # scripts/soak.sh plays them all, for as long as SOAK_MINUTES asks).
    phase game-soak
    if [ "$rc" = 0 ]; then
        SOAK_MINUTES=0 SOAK_FIGHT_SECONDS=30 SOAK_MODES="editor edited_match" \
            WINDOW_PACE=1.5 bash scripts/soak.sh build/release build/soak || rc=$?
    fi
    # The tests build with GCC too: one test program, beside the game GCC just built, keeps them
    # so (a warning only GCC raises in a test, such as an ambiguous else after an assertion).
    phase gcc-tests
    if [ "$rc" = 0 ]; then
        cmake -S . -B build/release -DKOVBEX_TESTS=ON > /dev/null &&
            CMAKE_BUILD_PARALLEL_LEVEL=$(((jobs + 1) / 2)) tuned cmake --build build/release \
                --target test_shell || rc=$?
    fi
    phase end
    echo "$rc" > build/game-road.rc
}
rm -f build/game-road.rc
road > build/game-road.log 2>&1 &
road_pid=$!
# A failed phase ends the run: the road, its X server and its game go with it.
end_tree() {
    # The parent first, so that it starts nothing new when a child ends.
    local children child
    children=$(pgrep -P "$1" || true)
    kill "$1" 2> /dev/null || true
    for child in $children; do end_tree "$child"; done
}
trap 'end_tree "$road_pid"' EXIT

phase format
# Every source in the one layout .clang-format gives (scripts/unity_names.py reads them so too).
git ls-files -z '*.cpp' '*.h' | xargs -0 -n 50 -P "$jobs" clang-format --dry-run -Werror
# No two sources of one folder declare the same file-local name: the unity build may batch any
# two of them together.
python3 scripts/unity-names-check.py

phase unity-probe
# A new source file builds: an empty one in a few folders of a copy of the project, and the
# unity batches that change with it compiled.
tuned env CMAKE_BUILD_PARALLEL_LEVEL="$jobs" bash scripts/unity-probe.sh

phase test-build
# One clang build serves the tests, the benchmarks (which only have to build here; they are
# measured in Release by scripts/run-benchmarks.sh) and the libFuzzer targets, so the game is
# compiled once; clang also compiles the tests' precompiled header far faster than GCC.
CC=clang CXX=clang++ cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DKOVBEX_SANITIZE=ON -DKOVBEX_TESTS=ON -DKOVBEX_BENCH=ON -DKOVBEX_LIBFUZZER=ON \
    "${KOVBEX_CMAKE_CACHE[@]}"
tuned cmake --build build/test -j "$jobs"
export SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null

# The movie thread under ThreadSanitizer: its own test program (each source compiled on its own,
# no unity batches, which also shows those sources compile without their batch neighbours), and
# the whole-game tests that play movies while the game runs: the boot's logos, the menus' movies
# and video wall, and an exhibition from the boot to its results, built into a program of their
# own. Only those tests: a booted game takes ten seconds under ThreadSanitizer, and each boots one.
# The build and the four runs go beside the suite, on a sample install of their own; the runs
# are long and single-threaded, and fill the cores the suite's last long tests leave idle; the
# build takes half the cores.
tsan_one() {
    local log=build/tsan/$1.log rc=0 suite suites
    # gtest passes a filter that matches nothing: each suite of a run must name a test.
    IFS=: read -ra suites <<< "$3"
    for suite in "${suites[@]}"; do
        if ! build/tsan/tests/"$2" --gtest_list_tests --gtest_filter="$suite" | grep -q '^  '; then
            echo "tsan: $1: the suite $suite names no test in $2" > "$log"
            echo 1 > "$log.rc"
            return
        fi
    done
    KOVBEX_SAMPLE_CONTENT=$PWD/build/tsan/sample-content \
        TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" build/tsan/tests/"$2" --gtest_brief=1 \
        --gtest_filter="$3" > "$log" 2>&1 || rc=$?
    echo "$rc" > "$log.rc"
}
# The runs, their programs and suites come from tests/CMakeLists.txt, which builds the programs.
tsan() {
    phase_name=tsan-build phase_start=$(date +%s) phase_cpu=0
    rm -rf build/tsan/sample-content build/tsan/*.log.rc
    CC=clang CXX=clang++ cmake -S . -B build/tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKOVBEX_TSAN=ON \
        -DKOVBEX_TESTS=ON -DKOVBEX_BENCH=OFF \
        "${KOVBEX_CMAKE_CACHE[@]}"
    tuned cmake --build build/tsan -j $(((jobs + 1) / 2)) --target test_movies_tsan test_game_tsan
    build/test/tools/datakit/datakit content build/tsan/sample-content > /dev/null
    phase tsan-run
    local name program suites
    while read -r name program suites; do
        tsan_one "$name" "$program" "$suites" &
    done < build/tsan/tsan-runs.txt
    wait
    phase end
}
tsan > build/tsan.log 2>&1 &
tsan_pid=$!
trap 'end_tree "$road_pid"; end_tree "$tsan_pid"' EXIT

phase test-run
ctest --test-dir build/test --output-on-failure -j "$jobs" | tee build/test/ctest.log
grep -q "tests passed, 0 tests failed out of" build/test/ctest.log
# The test programs run in shards and long suites of their own: count their tests, and each
# other check once.
others=$(grep "Test *#[0-9]*: " build/test/ctest.log | grep -vc " test_[a-z_]*\.[A-Za-z0-9]* ")
passed=$(sed -n 's/^\[  PASSED  \] \([0-9]*\) tests\?\.$/\1/p' build/test/Testing/Temporary/LastTest.log |
    awk -v others="$others" '{ n += $1 } END { print n + others }')

phase fuzz-run
# Every file reader under libFuzzer from its seeds, so a reader that crashes on a seed or a short
# mutation fails here. Each target has the same share of the phase's processor budget: its
# set-up and seeds (all of which run, whatever the share), then fuzzing until the share is spent.
# The budget is about a minute of two cores; scripts/fuzz-rates.sh shows what a target does with
# a second of processor time.
fuzz_budget=${FUZZ_BUDGET_SECONDS:-120}
targets=$(cd fuzz && ls ./*_fuzz.cpp | sed 's|^\./||; s|\.cpp$||')
fuzz_share=$((fuzz_budget / $(echo "$targets" | wc -w)))
[ "$fuzz_share" -ge 1 ] || fuzz_share=1
# The targets that boot a game copy the sample install the test run wrote instead of writing it.
export KOVBEX_SAMPLE_CONTENT=$PWD/build/test/sample-content
fuzz_one() {
    local corpus=build/test/corpus/$1
    rm -rf "$corpus" "$corpus.log" "$corpus.rc"
    build/test/fuzz/"$1" --write-seeds "$corpus" > /dev/null
    local rc=0
    build/test/fuzz/"$1" -max_total_time="$fuzz_share" -seed=1 "$corpus" > "$corpus.log" 2>&1 ||
        rc=$?
    echo "$rc" > "$corpus.rc"
}
# The targets run side by side, one per core.
fuzz_pids=()
running() {
    local pid n=0
    for pid in "${fuzz_pids[@]}"; do kill -0 "$pid" 2> /dev/null && n=$((n + 1)); done
    echo "$n"
}
for target in $targets; do
    while [ "$(running)" -ge "$jobs" ]; do wait -n || true; done
    fuzz_one "$target" &
    fuzz_pids+=($!)
done
wait "${fuzz_pids[@]}" || true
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

phase tsan-wait
wait "$tsan_pid" || true
sed -n 's/^phase: /phase (beside the tests): /p' build/tsan.log
tsan_runs=$(cut -d' ' -f1 build/tsan/tsan-runs.txt 2> /dev/null || echo tsan-runs)
for run in $tsan_runs; do
    if [ "$(cat "build/tsan/$run.log.rc" 2> /dev/null)" != 0 ]; then
        cat build/tsan.log "build/tsan/$run.log" 2> /dev/null || true
        echo "tsan: $run failed"
        exit 1
    fi
    echo "tsan: $run $(grep "suites\? ran\." "build/tsan/$run.log")"
    passed=$((passed + 1))
done

phase game-road-wait
wait "$road_pid" || true
trap - EXIT
grep -v '^phase: ' build/game-road.log || true
# The game build's and the road's own phases, timed in their own shell.
sed -n 's/^phase: /phase (beside the tests): /p' build/game-road.log
[ "$(cat build/game-road.rc 2> /dev/null)" = 0 ] || { echo "game-road: failed"; exit 1; }
passed=$((passed + 1))

phase end
echo "total: $(($(date +%s) - run_start)) s on $jobs cores"
echo "all: $passed passed, 0 failed"
