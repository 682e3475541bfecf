#!/usr/bin/env bash
# The processor time the game takes while it stands idle at the main menu's plates in a real
# window (a virtual X display, Mesa's software rasteriser), as a share of one core: every thread
# of the game counts.
#
# usage: scripts/idle-menu-share.sh [GAME_DIR] [SECONDS] [JSON_OUT]
#   GAME_DIR  a sample install with its kovbex (default build/release/sample)
#   SECONDS   how long the idle menu is measured (default 20)
#   JSON_OUT  also writes the figure there, as one entry in Google Benchmark's JSON layout
# Timing: the boot takes about 50 s of real time; WINDOW_PACE stretches the waits (a factor).
set -euo pipefail
cd "$(dirname "$0")/.."
game=${1:-build/release/sample}
seconds=${2:-20}
json=${3:-}
[ -x "$game/kovbex" ] || {
    echo "idle-menu-share: no game at $game/kovbex" >&2
    exit 1
}
game=$(cd "$game" && pwd)
log=$(mktemp)
export LIBGL_ALWAYS_SOFTWARE=1 GALLIUM_DRIVER=${GALLIUM_DRIVER:-llvmpipe}
# shellcheck source=scripts/game-window.sh
source scripts/game-window.sh
window_open "$game" "$log"

# Past the credits and the boot load to the title, then into the menu, and a moment to settle.
window_pause 50
window_key Return
window_pause 6
window_game_running || window_fail "the game ended before the menu (log: $log)"

# Fields 14 and 15 of /proc/PID/stat: user and system time of all the process's threads, in
# clock ticks. The name in field 2 holds no spaces here.
ticks() { awk '{ print $14 + $15 }' "/proc/$window_game/stat"; }
start_ticks=$(ticks)
start_ns=$(date +%s%N)
sleep "$seconds"
end_ticks=$(ticks)
end_ns=$(date +%s%N)
window_game_running || window_fail "the game ended while it was measured (log: $log)"
share=$(awk -v t=$((end_ticks - start_ticks)) -v hz="$(getconf CLK_TCK)" \
    -v ns=$((end_ns - start_ns)) 'BEGIN { printf "%.1f", 100 * t / hz / (ns / 1e9) }')
echo "idle main menu: $share % of a core over $seconds s"
if [ -n "$json" ]; then
    printf '{"benchmarks": [{"name": "IdleMainMenu/Window", "run_name": "IdleMainMenu/Window", "run_type": "iteration", "iterations": 1, "real_time": %s, "time_unit": "s", "cpu_share_percent": %s}]}\n' \
        "$seconds" "$share" > "$json"
fi
