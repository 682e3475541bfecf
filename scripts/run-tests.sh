#!/usr/bin/env bash
# Builds the test configuration (AddressSanitizer + UndefinedBehaviorSanitizer) and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
mkdir -p build
# A page fault is dear on a virtual machine. The compilers' and the linker's heaps on transparent
# huge pages (where the system leaves them to the program) and grown in large steps: a clang build
# takes a quarter of the faults and about a quarter less time. The sanitized programs keep their
# own allocator and are unaffected.
export GLIBC_TUNABLES="glibc.malloc.hugetlb=1:glibc.malloc.mmap_threshold=33554432:glibc.malloc.top_pad=67108864:glibc.malloc.trim_threshold=268435456${GLIBC_TUNABLES:+:$GLIBC_TUNABLES}"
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
bash scripts/install-deps.sh xdotool imagemagick
# shellcheck source=scripts/compiler-cache.sh
source scripts/compiler-cache.sh
jobs=$(nproc)

# The game as the README's run command builds it (GCC, optimised), so that a warning only that
# build raises fails here too; then a one-on-one exhibition on it in a real window on a virtual X
# display, fought with the keyboard to the referee's decision. Both run beside the test phases:
# the road plays in real time and leaves most of a core idle, and when the machine is busy the
# game draws fewer frames but keeps its clock (its waits are stretched for a busy machine all the
# same). The build takes a share of the cores so that the road starts early.
road() {
    local rc=0
    phase_name=game-build phase_start=$(date +%s) phase_cpu=0
    CMAKE_BUILD_PARALLEL_LEVEL=$(((jobs + 1) / 2)) bash scripts/build-game.sh || rc=$?
    phase game-road
    if [ "$rc" = 0 ]; then
        WINDOW_PACE=1.5 bash scripts/play-exhibition.sh || rc=$?
    fi
    # A short soak of the same game after it, with the allocator's own checks on: one loop of
    # the modes that change the most in one run of the game (a title match left through the
    # pause menu, the editor saving a superstar, a match with it left the same way).
    phase game-soak
    if [ "$rc" = 0 ]; then
        SOAK_MINUTES=0 SOAK_MODES="title_match editor edited_match" WINDOW_PACE=1.5 \
            bash scripts/soak.sh || rc=$?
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

phase test-build
# One clang build serves the tests, the benchmarks (which only have to build here; they are
# measured in Release by scripts/run-benchmarks.sh) and the libFuzzer targets, so the game is
# compiled once; clang also compiles the tests' precompiled header far faster than GCC.
CC=clang CXX=clang++ cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DKOVBEX_SANITIZE=ON -DKOVBEX_TESTS=ON -DKOVBEX_BENCH=ON -DKOVBEX_LIBFUZZER=ON \
    "${KOVBEX_CMAKE_CACHE[@]}"
cmake --build build/test -j "$jobs"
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
    local log=build/tsan/$1.log rc=0
    KOVBEX_SAMPLE_CONTENT=$PWD/build/tsan/sample-content \
        TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" build/tsan/tests/"$2" --gtest_brief=1 \
        --gtest_filter="$3" > "$log" 2>&1 || rc=$?
    echo "$rc" > "$log.rc"
}
tsan_runs="game movies shell frontend"
tsan() {
    phase_name=tsan-build phase_start=$(date +%s) phase_cpu=0
    rm -rf build/tsan/sample-content
    for run in $tsan_runs; do rm -f "build/tsan/$run.log.rc"; done
    CC=clang CXX=clang++ cmake -S . -B build/tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKOVBEX_TSAN=ON \
        -DKOVBEX_TESTS=ON -DKOVBEX_BENCH=OFF \
        "${KOVBEX_CMAKE_CACHE[@]}"
    cmake --build build/tsan -j $(((jobs + 1) / 2)) --target test_movies_tsan test_game_tsan
    build/test/tools/datakit/datakit content build/tsan/sample-content > /dev/null
    phase tsan-run
    tsan_one game test_game_tsan 'ExhibitionRoad.*' &
    tsan_one movies test_movies_tsan '*' &
    tsan_one shell test_game_tsan 'StartUp.*:GameRoot.*:BootSequence.*' &
    tsan_one frontend test_game_tsan 'MainMenuBoot.*:NewTitleScreen.*:MuseumProfilesTest.TheProfileClock*' &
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
# Every file reader under libFuzzer, for a fixed number of runs from its seeds, so a reader that
# crashes on a seed or a short mutation fails here. The counts give each target a few seconds of a
# core after its seeds, from its inputs a second under the sanitizers: a reader's own target runs
# thousands a second, the few that boot a game, play a match or write an archive per input tens
# to hundreds.
fuzz_runs() {
    case $1 in
        wavheader_fuzz | textreader_fuzz | fpu_fuzz | bgmvol_fuzz | picture_fuzz | \
            scene_camera_fuzz | scene_effect_fuzz | fdatable_fuzz | face_list_fuzz | \
            scene_header_fuzz | performer_script_fuzz) echo 50000 ;;
        fco_fuzz | fmo_fuzz | seinfo_fuzz) echo 30000 ;;
        interflag_fuzz | front_end_lists_fuzz | edited_request_fuzz | museum_sound_list_fuzz | \
            edit_save_record_fuzz) echo 20000 ;;
        sysmessage_fuzz | infodraw_fuzz | enemy_list_fuzz | hud_tables_fuzz | font_table_fuzz | \
            superimpose_anim_fuzz) echo 10000 ;;
        ControlSetup_fuzz | edit_move_view_fuzz | menu_movie_fuzz | ring_tables_fuzz | \
            item_records_fuzz | fml_fuzz) echo 8000 ;;
        fcl_fuzz | edited_slot_list_fuzz | message_text_fuzz | entrance_pictures_fuzz | \
            caption_glyphs_fuzz | firework_list_fuzz) echo 4000 ;;
        charhead_fuzz | fmh_fuzz | saves_fuzz | edit_lists_fuzz) echo 2000 ;;
        firework_base_fuzz | movie_fuzz | hall_lights_fuzz) echo 1000 ;;
        archive_fuzz | item_files_fuzz | edited_superstars_fuzz) echo 300 ;;
        script_runner_fuzz) echo 100 ;;
        profile_pages_fuzz) echo 10 ;;
        *) echo 1000 ;;
    esac
}
targets=$(cd fuzz && ls ./*_fuzz.cpp | sed 's|^\./||; s|\.cpp$||')
# The targets that boot a game copy the sample install the test run wrote instead of writing it.
export KOVBEX_SAMPLE_CONTENT=$PWD/build/test/sample-content
fuzz_one() {
    local corpus=build/test/corpus/$1
    rm -rf "$corpus" "$corpus.log" "$corpus.rc"
    build/test/fuzz/"$1" --write-seeds "$corpus" > /dev/null
    local rc=0
    build/test/fuzz/"$1" -runs="$(fuzz_runs "$1")" -seed=1 "$corpus" > "$corpus.log" 2>&1 || rc=$?
    echo "$rc" > "$corpus.rc"
}
# The targets run side by side, one per core; each run is the same as when run alone.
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
