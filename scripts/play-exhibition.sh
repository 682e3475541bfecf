#!/usr/bin/env bash
# Plays a one-on-one exhibition on the game as a player does: a real window on a virtual X
# display, keys typed into it. Player 1 takes the first side on the keyboard, picks the first
# two superstars and, at the bell (which the game writes to its log), fights the computer with
# strikes, pins and grapples; the match runs to its decision, and the game's log line of that
# decision must show that player 1's strikes started moves and took Body off the computer. Who
# won is printed, not checked: the player wins most matches, not all.
#
# usage: scripts/play-exhibition.sh [BUILD_DIR] [OUT_DIR]
#   BUILD_DIR  a build of the game and the data kit (default build/release, from
#              scripts/build-game.sh)
#   OUT_DIR    where the install, the game's log and the pictures of each stop go (default
#              build/play-exhibition)
# WINDOW_PACE stretches the waits on a slow machine (a factor, default 1).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
out=${2:-build/play-exhibition}

bash scripts/install-deps.sh xdotool imagemagick
for tool in "$build/sample/kovbex" "$build/tools/datakit/datakit"; do
    [ -x "$tool" ] || { echo "play-exhibition: no $tool (run scripts/build-game.sh)" >&2; exit 1; }
done
rm -rf "$out"
mkdir -p "$out"
out=$(cd "$out" && pwd)
# A sample install of its own: no boot screens, so the title comes up at once, and a window of
# the display's size rather than full screen.
"$build/tools/datakit/datakit" sample "$out/game" --debug NOBOOTSYS=1 --debug WINDOWMODE=1
cp "$build/sample/kovbex" "$out/game/"

# shellcheck source=scripts/game-window.sh
source scripts/game-window.sh
log=$out/game.log
stop=0
# Each stop leaves a picture, so that a failure shows where the road went wrong.
shot() {
    stop=$((stop + 1))
    window_shot "$out/$(printf %02d "$stop")-$1.png"
}
fail() {
    shot failure || true
    echo "play-exhibition: $* (pictures and the game's log in $out)" >&2
    tail -n 20 "$log" >&2 || true
    exit 1
}
# A key and the wait for what it starts.
press() {
    window_key "$1"
    window_pause "$2"
    window_game_running || fail "the game ended after the key $1"
}

start=$(date +%s)
window_open "$out/game" "$log"
# The title's "PRESS START" takes a press once the loading is done.
window_pause 15
shot title
# The first plate of the main menu is the exhibition, and its first match type the one-on-one.
press Return 3
press s 3
press s 2
shot pads
# Player 1 claims the first side and ends the pad assignment; the rules stay as they are.
press s 1
press s 1
press s 2
shot rules
press s 4
# The first two superstars of the carousel as the two mains, then no seconds and Yes.
press s 1.5
press s 1.5
shot superstars
press s 4
press s 1.5
press s 1.5
press s 2
press Up 0.5
shot question
press s 4
shot entrance
# The loading and the two entrances run to the bell, which the game writes to its log.
bell=0
for _ in $(seq 240); do
    grep -q "^Match started" "$log" && { bell=1; break; }
    window_game_running || fail "the game ended before the bell"
    sleep 0.5
done
[ "$bell" = 1 ] || fail "no bell within 120 s of the start"
shot bell
# The computer walks up and strikes at once. Player 1 fights it as a new player on the keyboard
# does, without aiming: out of the starting corner toward the middle of the ring, his guard up
# against the first blow, then strikes with each arrow in turn and with none, the pin key (A)
# and the grapple key (S) between them, a key about every seventh of a second, until the referee
# decides. The same keys hammered while he is down or pinned are his struggle to get up and kick
# out. Played headless with the same timing, this wins five or six matches in eight on Normal.
window_focus
xdotool keydown Up keydown Right
sleep 0.8
xdotool keyup Up keyup Right
# The computer's first blow, unguarded, floors him at once: he meets it with his guard up.
xdotool keydown c
sleep 1.5
xdotool keyup c
shot fight
# One round of keys, each held for 70 ms with 70 ms between: an arrow with the strike key, or a
# key alone.
round=()
for keys in Up+d a Down+d s Left+d a Right+d s d a; do
    for key in ${keys//+/ }; do round+=(keydown "$key"); done
    round+=(sleep 0.07)
    for key in ${keys//+/ }; do round+=(keyup "$key"); done
    round+=(sleep 0.07)
done
# Such a match lasts one to four minutes; the limit leaves room for a slow or busy machine.
fight_end=$(($(date +%s) + $(awk -v p="$window_pace" 'BEGIN { printf "%d", 420 * p }')))
decision=""
while [ "$(date +%s)" -lt "$fight_end" ]; do
    decision=$(grep -m 1 "^Match decided by " "$log" || true)
    [ -n "$decision" ] && break
    window_game_running || fail "the game ended during the match"
    xdotool "${round[@]}"
done
[ -n "$decision" ] || fail "no decision within 420 s of the bell"
shot decision
echo "play-exhibition: $decision"

# The decision line names each wrestler as: slot N "NAME" (pad 1 | CPU) OUTCOME, took D damage,
# started M moves.
figures() {
    echo "$decision" | sed -n "s/.*(\($1\)) [a-z]*, took \([0-9-]*\) damage, started \([0-9]*\) moves.*/\2 \3/p"
}
read -r player_damage player_moves <<< "$(figures "pad 1")" || true
read -r cpu_damage cpu_moves <<< "$(figures CPU)" || true
[ -n "${player_moves:-}" ] || fail "player 1 is not in the decision: $decision"
[ -n "${cpu_damage:-}" ] || fail "the computer is not in the decision: $decision"
[ "$player_moves" -gt 0 ] || fail "player 1's strikes started no move"
[ "$cpu_damage" -gt 0 ] || fail "player 1's strikes did the computer no damage"
winner="the computer"
echo "$decision" | grep -q "(pad 1) won" && winner="player 1"
echo "play-exhibition: $winner won"
echo "play-exhibition: player 1 started $player_moves moves and took $player_damage damage;" \
    "the computer started $cpu_moves and took $cpu_damage"

# The results follow the decision; the game must still be running when they come up.
window_pause 4
press s 6
shot results
echo "play-exhibition: passed in $(($(date +%s) - start)) s"
