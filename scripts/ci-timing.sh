#!/usr/bin/env bash
# Runs CI's test command as a cold CI machine would: a fresh clone of the current commit, pinned to
# a few cores (KOVBEX_CI_CPUS, default 0,1) with the compiler cache off. Prints each phase's time
# and the slowest CTest entries.
set -euo pipefail
cd "$(dirname "$0")/.."
cpus=${KOVBEX_CI_CPUS:-0,1}
clone=${KOVBEX_CI_CLONE:-$(mktemp -d /tmp/kovbex-ci.XXXXXX)}
rm -rf "$clone"
git clone -q . "$clone"
git -C "$clone" checkout -q "$(git rev-parse HEAD)"
log=$clone.log
echo "ci-timing: $(git rev-parse --short HEAD) in $clone on cores $cpus, log $log"
start=$(date +%s)
rc=0
(cd "$clone" && CCACHE_DISABLE=1 taskset -c "$cpus" bash .ci/run) > "$log" 2>&1 || rc=$?
total=$(($(date +%s) - start))
grep '^phase' "$log" | sed 's/ (at [0-9]*)$//' || true
echo "slowest CTest entries:"
grep -E '^ *[0-9]+/[0-9]+ Test +#[0-9]+: ' "$clone/build/test/ctest.log" 2>/dev/null |
    sed -E 's/^.*Test +#[0-9]+: ([^ ]+) .* ([0-9.]+) sec$/\2 \1/' | sort -rn | head -n 15 || true
grep -E '^all: ' "$log" || true
echo "ci-timing: exit $rc, total $total s"
exit "$rc"
