#!/usr/bin/env bash
# Plays fixed roads through the sample install in a real window on a virtual X display and
# photographs each stop: the boot, the title, the main menu, the exhibition set-up, the
# superstar selection, the entrance, the match, its pause menu, the results, the options and
# the editor; then, each from a fresh start, the tournament's entrants, the title match's
# ladder, and the museum's profile and weapons. The editor's and the museum's preview wrestler
# is the sample's, taller than their camera frames: its head stands under the title bar.
#
# usage: scripts/screenshots.sh [OUT_DIR] [GAME_DIR]
#   OUT_DIR   where the numbered pictures go (default build/screenshots)
#   GAME_DIR  a sample install with its kovbex (default build/release/sample, written by
#             scripts/run-game.sh or by the datakit of that build)
# Timing: the waits are in seconds of real time; a slow machine or a sanitized build can stretch
# them with SCREENSHOT_PACE (a factor, default 1).
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-build/screenshots}
game=${2:-build/release/sample}
pace=${SCREENSHOT_PACE:-1}

# Xvfb, xdotool and ImageMagick besides what the build needs, installed only when missing.
bash scripts/install-deps.sh xdotool imagemagick
[ -x "$game/kovbex" ] || {
    echo "screenshots: no game at $game/kovbex (run scripts/run-game.sh once, or name a folder)" >&2
    exit 1
}
game=$(cd "$game" && pwd)
mkdir -p "$out"
out=$(cd "$out" && pwd)
rm -f "$out"/[0-9][0-9]-*.png

WINDOW_PACE=$pace
# shellcheck source=scripts/game-window.sh
source scripts/game-window.sh
window_open "$game" "$out/game.log"

pause() { window_pause "$1"; }
# One key, and a moment for the game to take it.
key() {
    window_key "$1"
    pause 0.6
}
shot() {
    window_shot "$out/$1.png"
    echo "$out/$1.png"
}

# A fresh start of the game, up to its main menu.
restart() {
    window_close
    window_open "$game" "$out/game.log"
    pause 50
    key Return
    pause 4
}

# The keys are the README's: arrows move, S confirms, A goes back, D attacks, Return starts.
# The first credit screen holds from 2.5 s to 6.5 s; three of them and the boot load take about
# 37 s, the title's intro a few more, and the start prompt only takes a press once it is up.
pause 5
shot 01-boot
pause 45
shot 02-title
key Return
pause 4
shot 03-main-menu
# Exhibition is the first plate: the match type, the pads and the rules.
key s
pause 4
key s
pause 3
key Return
pause 3
shot 04-exhibition-rules
key s
pause 5
shot 05-superstar-select
# Two mains, no seconds, then Yes to the question.
for _ in 1 2; do key s; pause 1.5; done
key s
pause 4
for _ in 1 2; do key s; pause 1.5; done
key s
pause 2
key Up
key s
pause 12
shot 06-entrance
# Past the entrances to the bell, then a fight.
key Return
pause 6
key Return
pause 9
# On the sample install the match ends by pinfall a few seconds after the bell.
shot 07-match
# The pause menu and its question on the way out (its No would leave the match), then back.
key Return
pause 2
shot 07b-pause-menu
key Down
key s
pause 2
shot 07c-quit-question
key a
pause 1
key Return
pause 2
for _ in $(seq 4); do key d; done
pause 40
shot 08-results
# Past the results back to the exhibition's pads, then back twice to the main menu's plates.
for _ in 1 2 3; do key s; pause 3; done
key a
pause 3
key a
pause 5
shot 09-main-menu-again
# The options are the sixth plate: up past the quit plate; the plate list stands at the left.
for _ in 1 2; do key Up; pause 1; done
key s
pause 5
shot 09b-options
key a
pause 5
# The editor is the fourth plate of the main menu.
for _ in 1 2; do key Up; pause 1; done
key s
pause 8
shot 10-editor

# The tournament is the third plate: the single kind with its rules, then start fills the
# bracket with random entrants and asks; cancel answers No and leaves the filled board.
restart
for _ in 1 2; do key Down; pause 1; done
key s
pause 5
key s
pause 4
key s
pause 6
key Return
pause 4
key a
pause 3
shot 11-tournament-entrants

# The title match is the second plate: the first belt, its rules, the superstar under the
# ring, Yes to the question (it opens on No), and the ladder of opponents.
restart
key Down
key s
pause 5
key s
pause 4
key s
pause 5
key s
pause 3
key Up
key s
pause 6
shot 12-title-match-ladder

# The museum is the fifth plate: the superstars' grid, the first profile, back to the two
# plates, and the weapons' grid.
restart
for _ in 1 2 3 4; do key Down; pause 1; done
key s
pause 5
key s
pause 5
key s
pause 6
shot 13-museum-profile
key a
pause 4
key a
pause 4
key Down
key s
pause 5
shot 14-museum-weapons
