#!/usr/bin/env bash
# Prints each fuzz target's inputs per processor-second after its set-up, on one core, from its
# seeds: two runs from the same seeds, a short one (the set-up and the seeds) and one of
# SECONDS_EACH seconds, and the inputs the second ran beyond the first over the processor time
# it took beyond the first. A target that builds a game or plays a match per input shows here
# as the slow one it is.
#
#   scripts/fuzz-rates.sh [TARGET...]     (default: every target)
#
# Environment: FUZZ_BUILD (the build folder, build/test), FUZZ_CORE (the core the runs are
# pinned to, 0), SECONDS_EACH (5), RATE_FLOOR (1000: a target below it is marked "slow").
set -euo pipefail
cd "$(dirname "$0")/.."
build=${FUZZ_BUILD:-build/test}
core=${FUZZ_CORE:-0}
seconds=${SECONDS_EACH:-5}
floor=${RATE_FLOOR:-1000}
# The targets that boot a game copy the sample install a test run wrote, when there is one.
export KOVBEX_SAMPLE_CONTENT=${KOVBEX_SAMPLE_CONTENT:-$(cd "$build" && pwd)/sample-content}

if [ "$#" -gt 0 ]; then
    targets=("$@")
else
    mapfile -t targets < <(cd fuzz && ls ./*_fuzz.cpp | sed 's|^\./||; s|\.cpp$||')
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One run from fresh seeds: sets units (inputs run), cpu (processor seconds, user + system) and
# wall (whole seconds, rounded up); false when the target fails.
measure() {
    local target=$1
    shift
    rm -rf "$work/corpus"
    "$build/fuzz/$target" --write-seeds "$work/corpus" > /dev/null
    /usr/bin/time -f "%U %S %e" -o "$work/time" taskset -c "$core" "$build/fuzz/$target" \
        -seed=1 -print_final_stats=1 -artifact_prefix="$work/" "$@" "$work/corpus" > "$work/log" \
        2>&1 || return 1
    units=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/log")
    cpu=$(awk '{ printf "%.3f", $1 + $2 }' "$work/time")
    wall=$(awk '{ printf "%d", $3 + 1 }' "$work/time")
}

printf '%-28s %12s %10s %8s\n' target inputs/cpu-s set-up-s inputs
for target in "${targets[@]}"; do
    if ! measure "$target" -runs=1; then
        printf '%-28s failed:\n' "$target"
        tail -n 20 "$work/log"
        continue
    fi
    set_up_units=$units set_up_cpu=$cpu
    # The time limit counts from the start: the set-up's time comes on top.
    if ! measure "$target" -max_total_time=$((wall + seconds)); then
        printf '%-28s failed:\n' "$target"
        tail -n 20 "$work/log"
        continue
    fi
    awk -v t="$target" -v u0="$set_up_units" -v c0="$set_up_cpu" -v u1="$units" -v c1="$cpu" \
        -v floor="$floor" 'BEGIN {
            rate = c1 > c0 ? (u1 - u0) / (c1 - c0) : 0
            # On a busy machine a long set-up can leave the timed run little processor time.
            note = c1 - c0 < 1 ? "  unsure (under a processor-second: raise SECONDS_EACH)" : \
                rate < floor ? "  slow" : ""
            printf "%-28s %12.0f %10.2f %8d%s\n", t, rate, c0, u1, note
        }'
done
