#!/usr/bin/env bash
# A long session on the game as a player plays it: a real window on a virtual X display, keys
# typed into it, the modes walked in a loop for a given time, in one run of the game. Each loop:
# a title-match match left through the pause menu, a tournament's first match left the same way,
# a four-man royal left undecided through the pause menu, a one-on-one exhibition fought to the
# referee's decision, the editor making a superstar and saving it into slot 1, a one-on-one
# exhibition with that superstar left after some minutes, the museum, and the options saved.
#
# It fails on any sanitizer or allocator report in the game's log, on the game ending, on a hang
# (the window's picture unchanged for SOAK_HANG_SECONDS while the game runs) and on a growing
# memory figure: the peak resident memory of each loop is printed, and a last loop's peak more
# than SOAK_GROWTH_MB above the second loop's fails (the first loop fills the caches). A road
# that loses its way (a key the game missed on a slow frame) is brought back to the main menu
# and counted; one that stays lost fails, with a picture. The keys, the waits and the main
# menu's plates are read from the window itself (see press, pause and current_plate).
#
# usage: scripts/soak.sh [BUILD_DIR] [OUT_DIR]
#   BUILD_DIR  a build of the game and the data kit: build/release (scripts/build-game.sh, the
#              default) or build/test (the sanitized game of the test build)
#   OUT_DIR    the install, the game's log, the loops' figures and the pictures (default
#              build/soak)
# SOAK_MINUTES     how long the loops run from the main menu (default 5); the first loop is
#                  always played whole, a later one stops after the mode under way
# SOAK_HANG_SECONDS how long an unchanged picture means a hang (default 300: a load on a busy
#                  machine may show one black picture for minutes)
# SOAK_GROWTH_MB   the growth of a loop's peak memory that fails (default 96)
# SOAK_MODES       the modes of a loop, in order (default: all, as above: title_match tournament
#                  royal exhibition_decision editor edited_match museum options)
# SOAK_FIGHT_SECONDS the longest a match is fought before it is left (default: each mode's own
#                  length, two to seven minutes; CI's short soak fights half a minute each)
# WINDOW_PACE      stretches the waits on a slow machine or a sanitized build (default 1)
# GAME_WRAPPER     runs the game under a command, such as "valgrind --error-limit=no": its writes
#                  into freed or foreign memory are reported ("Invalid write", "Invalid free")
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
out=${2:-build/soak}
minutes=${SOAK_MINUTES:-5}
hang_seconds=${SOAK_HANG_SECONDS:-300}
growth_mb=${SOAK_GROWTH_MB:-96}
modes=${SOAK_MODES:-title_match tournament royal exhibition_decision editor edited_match museum options}
mode_count=$(echo "$modes" | wc -w)

bash scripts/install-deps.sh xdotool imagemagick x11-apps
for tool in "$build/sample/kovbex" "$build/tools/datakit/datakit"; do
    [ -x "$tool" ] || { echo "soak: no $tool (run scripts/build-game.sh)" >&2; exit 1; }
done
rm -rf "$out"
mkdir -p "$out"
out=$(cd "$out" && pwd)
# The main menu's heading and the title's prompt, as the game draws them.
reference=$PWD/scripts/soak/main-menu.png
washed_reference=$PWD/scripts/soak/main-menu-washed.png
results_reference=$PWD/scripts/soak/results.png
title_reference=$PWD/scripts/soak/title.png
question_reference=$PWD/scripts/soak/question.png
"$build/tools/datakit/datakit" sample "$out/game" --debug NOBOOTSYS=1 --debug WINDOWMODE=1 \
    > /dev/null
cp "$build/sample/kovbex" "$out/game/"

# The sanitizers stop the game at their first report and write it to the log; the allocator of
# an unsanitized game checks its own lists and aborts on a corrupted one. The C library does those
# checks only with its debugging allocator loaded first: without it MALLOC_CHECK_ is ignored.
export ASAN_OPTIONS="abort_on_error=1:detect_leaks=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
if ! ldd "$out/game/kovbex" | grep -q libasan && ! nm -u "$out/game/kovbex" 2> /dev/null |
    grep -q __asan_init; then
    export MALLOC_CHECK_=3 GLIBC_TUNABLES="glibc.malloc.check=3${GLIBC_TUNABLES:+:$GLIBC_TUNABLES}"
    export MALLOC_PERTURB_=165
    # The game alone, and not under a memory checker, which replaces the allocator itself.
    malloc_debug=$(ldconfig -p | awk '/libc_malloc_debug\.so\.0 .*x86-64/ { print $NF; exit }')
    if [ -z "${GAME_WRAPPER:-}" ] && [ -n "$malloc_debug" ]; then
        export GAME_WRAPPER="env LD_PRELOAD=$malloc_debug"
    fi
fi

# shellcheck source=scripts/game-window.sh
source scripts/game-window.sh
log=$out/game.log
figures=$out/loops.txt
: > "$figures"
stop=0
shot() {
    stop=$((stop + 1))
    window_shot "$out/$(printf %03d "$stop")-$1.png" 2> /dev/null || true
    # Only the last few hundred pictures are kept.
    find "$out" -maxdepth 1 -name '[0-9][0-9][0-9]-*.png' | sort | head -n -300 | xargs -r rm -f
}
reports() {
    grep -E -m 3 "ERROR: AddressSanitizer|ERROR: LeakSanitizer|runtime error:|malloc\(\)|free\(\)|\
corrupted|double free|Segmentation fault|Aborted|SUMMARY: [A-Za-z]*Sanitizer|Invalid write|\
Invalid free" "$log" || true
}
fail() {
    shot failure || true
    echo "soak: $* (pictures and the game's log in $out)" >&2
    tail -n 40 "$log" >&2 || true
    exit 1
}
check() {
    local found
    found=$(reports)
    [ -z "$found" ] || fail "the game reported: $found"
    [ -e "$out/hang" ] && fail "$(cat "$out/hang")"
    window_game_running || fail "the game ended"
    return 0
}
# The frames the game has drawn, counted by scripts/soak/frames.py from the window's picture
# (every screen of the game moves), and the seconds since its last new frame.
frames() {
    local count
    { read -r count _ < "$out/frames"; } 2> /dev/null || count=0
    echo "${count:-0}"
}
# Until the game has drawn N more frames from FROM or LIMIT microseconds have passed; no
# program is started while it waits, so that a key's hold on a busy machine is not stretched.
frames_after() {
    local from=$1 n=$2 limit=$((${EPOCHREALTIME/./} + $3)) count
    while :; do
        { read -r count _ < "$out/frames"; } 2> /dev/null || count=0
        [ "${count:-0}" -ge $((from + n)) ] && return 0
        [ "${EPOCHREALTIME/./}" -lt "$limit" ] || return 0
        sleep 0.02
    done
}
# How long (in microseconds) a key may be held without the pads' repeat (20 frames held) taking
# it again. A game that drew R >= 7 new pictures a second in the last half minute draws a frame
# in 1/R s at most: it is held about four of those (0.1 to 0.3 s), two frames or more and well
# short of 20 at any speed (the game draws at most 55 frames a second). A slower one, or one
# whose picture stands still (the pause menu), is given 2 s.
hold_limit() {
    local rate
    { read -r _ _ rate < "$out/frames"; } 2> /dev/null || rate=0
    if [ "${rate:-0}" -ge 7 ]; then
        local us=$((4000000 / rate))
        [ "$us" -gt 300000 ] && us=300000
        [ "$us" -lt 100000 ] && us=100000
        echo "$us"
    else
        echo 2000000
    fi
}
# Waits count frames as well as seconds: a busy machine or a sanitized game may draw a frame or
# two a second, and the game's clock moves by at most four ticks (72 ms) a frame. A wait of S
# seconds lasts until at least 10 S new frames have been drawn too; a game that draws fewer
# ends it 6 S + 30 s after its seconds.
pause() {
    local need from end
    need=$(awk -v s="$1" 'BEGIN { printf "%d", s * 10 + 0.5 }')
    window_focus
    from=$(frames)
    end=$(awk -v b="$(date +%s.%N)" -v s="$1" -v p="$window_pace" 'BEGIN { printf "%.2f", b + s * p }')
    sleep "$(awk -v s="$1" -v p="$window_pace" 'BEGIN { print s * p / 2 }')"
    while :; do
        check
        if awk -v n="$(date +%s.%N)" -v e="$end" -v seen="$(($(frames) - from))" -v need="$need" \
            -v s="$1" 'BEGIN { exit !((n >= e && seen >= need) || n >= e + 6 * s + 30) }'; then
            break
        fi
        sleep 0.1
    done
}
# A key held until the game has drawn three new frames, then released for three more: the frame
# whose picture is seen first may have read the pads before the key went down, the one after it
# read them with the key down whatever the frame rate (the pads are read once a frame). Neither
# is held past hold_limit.
hold() {
    local limit
    limit=$(hold_limit)
    trace "key $1 (held up to $limit us)"
    window_focus
    xdotool keydown "$1"
    frames_after "$(frames)" 3 "$limit"
    xdotool keyup "$1"
    frames_after "$(frames)" 3 "$limit"
}
press() {
    hold "$1"
    pause "${2:-1}"
}
# The road's steps, for a road that lost its way.
trace() {
    echo "$(date +%T.%N | cut -c1-12) frame $(frames): $*" >> "$out/road.txt"
}
lines() {
    grep -c "^$1" "$log" || true
}

# Whether the window shows the main menu's heading: as drawn, or washed out as it is after a
# match left through the pause menu (a fault of its own; the road walks on).
at_main_menu() {
    local picture=$out/heading.png differ known
    import -window "$window" -crop 260x34+110+22 +repage "$picture" 2> /dev/null || return 1
    for known in "$reference" "$washed_reference"; do
        differ=$(compare -metric AE -fuzz 15% "$picture" "$known" null: 2>&1) || true
        [ "${differ%% *}" -lt 600 ] 2> /dev/null && return 0
    done
    return 1
}
# Whether the window shows the results' heading.
at_results() {
    local picture=$out/heading.png differ
    import -window "$window" -crop 260x34+110+22 +repage "$picture" 2> /dev/null || return 1
    differ=$(compare -metric AE -fuzz 15% "$picture" "$results_reference" null: 2>&1) || true
    [ "${differ%% *}" -lt 600 ] 2> /dev/null
}
# Whether the window shows a question: the front end's pop-up box with its Yes, or the game's
# message window (its gold top edge over black), which asks or tells while saving.
at_question() {
    local picture=$out/question.png differ
    import -window "$window" "$picture" 2> /dev/null || return 1
    differ=$(convert "$picture" -crop 60x60+290+230 +repage miff:- 2> /dev/null |
        compare -metric AE -fuzz 15% - "$question_reference" null: 2>&1) || true
    [ "${differ%% *}" -lt 400 ] 2> /dev/null && return 0
    convert "$picture" \( -clone 0 -crop 440x8+100+152 \) \( -clone 0 -crop 40x40+110+275 \) \
        -delete 0 -depth 8 txt:- 2> /dev/null | awk -F'#' 'NR > 1 && /^[0-9]+,[0-9]+:/ {
            c = substr($2, 1, 6); if (c == "C0A040") gold++; else if (c == "000000") black++ }
        END { exit !(gold > 2000 && black > 1500) }'
}
# Until the main menu shows (a mode's way back can take long on a slow machine); then its
# plates take a moment before they take a direction.
wait_main_menu() {
    local limit=$(($(date +%s) + $(awk -v s="$1" -v p="$window_pace" 'BEGIN { printf "%d", s * p }')))
    while [ "$(date +%s)" -lt "$limit" ]; do
        if at_main_menu; then
            pause 3
            return 0
        fi
        pause 2
    done
    return 1
}

# Back to the main menu after a mode. When the road lost its way (a key the game missed on a
# slow frame), the ways out of every screen are tried in turn: back, the pause menu's quit, Yes.
# Each such recovery is counted in the loop's figures; only a road that stays lost fails.
recoveries=0
fight_decisions=0
back_to_main_menu() {
    wait_main_menu "$1" && return 0
    recoveries=$((recoveries + 1))
    shot "lost-$2"
    echo "soak: the road lost its way after $2; recovering" >&2
    for _ in $(seq 12); do
        # The results go on by confirm only.
        at_results && through_results
        # Back out of the front end's screens first: in a match, back is a harmless blow.
        for _ in 1 2 3; do
            press a 3
            at_main_menu && { pause 3; return 0; }
        done
        if at_question; then
            press Up 1
            press s 4
            continue
        fi
        # In a match: the pause menu's quit (the menu opens on start), and its questions.
        if to_quit_row; then
            press s 3
            answer_until_main_menu 120 && return 0
        fi
        wait_main_menu 10 && return 0
    done
    fail "the road stayed lost after $2"
}

# The colour of the plate under the white frame of a plate list (the main menu's, the
# exhibition's match types) as "R G B", nothing when no frame shows.
framed_plate_colour() {
    local picture=$out/plates.png rows
    import -window "$window" "$picture" 2> /dev/null || return 0
    # The frame's left side: the longest run of rows with white in the plates' left margin (the
    # plates' own white top edges are a few rows each).
    rows=$(convert "$picture" -crop 40x410+60+50 -depth 8 txt:- 2> /dev/null | awk -F'[ ,:]+' \
        'NR > 1 && $0 ~ /#F[0-9A-F]F[0-9A-F]F[0-9A-F]/ { white[$2] = 1 }
         END { for (y = 0; y < 410; y++) {
                   if (white[y]) { if (!run) start = y; run++ } else run = 0
                   if (run > best) { best = run; top = start }
               }
               if (best > 40) print int(top + best / 2) + 50 }')
    [ -n "$rows" ] || return 0
    local rgb
    # The commonest colour along the plate's middle row: one pixel can fall on the plate's name.
    rgb=$(convert "$picture" -crop "170x1+95+$rows" -depth 8 txt:- 2> /dev/null |
        sed -n 's/.*#\([0-9A-F]\{2\}\)\([0-9A-F]\{2\}\)\([0-9A-F]\{2\}\).*/0x\1 0x\2 0x\3/p' |
        sort | uniq -c | sort -rn | head -n 1 | sed 's/^ *[0-9]* //')
    [ -n "$rgb" ] || return 0
    # shellcheck disable=SC2086
    printf '%d %d %d\n' $rgb
}
# The nearest of the colours given ("R G B R G B ..."), by its place; 9 for none near.
nearest_colour() {
    local rgb
    rgb=$(framed_plate_colour)
    [ -n "$rgb" ] || { echo 9; return; }
    echo "$rgb" | awk -v table="$1" '{
        n = split(table, c, " ") / 3
        best = 9; dist = 25 * 25 * 3
        for (i = 0; i < n; i++) {
            d = ($1 - c[3 * i + 1]) ^ 2 + ($2 - c[3 * i + 2]) ^ 2 + ($3 - c[3 * i + 3]) ^ 2
            if (d < dist) { dist = d; best = i }
        }
        print best }'
}
# The main menu's plate under the white frame, by the plate's colour: 0 exhibition (blue),
# 1 title match (gold), 2 tournament (purple), 3 editor (green); 9 for another or none.
current_plate() {
    local at
    # The same four as drawn, then washed out (see at_main_menu).
    at=$(nearest_colour "36 80 155 154 110 36 125 35 126 35 125 81 \
        124 150 195 194 168 124 177 123 178 123 177 151")
    [ "$at" = 9 ] && echo 9 || echo $((at % 4))
}
# The exhibition's match type under the frame, by the kit's plate colours in the list's order:
# 0 one-on-one, 1 tag, 2 two against two, 3 triple, 4 four-way, 5 royal, 6 and 7 handicaps.
current_type() {
    nearest_colour "32 80 160 32 128 80 32 112 128 128 96 32 128 32 128 144 32 32 64 80 96 96 80 48"
}
# Along the main menu's plates to the plate and into its mode. The first four are told by
# their colour; the museum and the options are counted on from the editor's.
# The main menu's QUIT question: its white box across the middle of the screen.
quit_question_open() {
    local picture=$out/quit.png mean
    import -window "$window" "$picture" 2> /dev/null || return 1
    mean=$(convert "$picture" -crop 460x12+90+222 -colorspace gray -format "%[fx:mean]" info: \
        2> /dev/null) || return 1
    awk -v m="$mean" 'BEGIN { exit !(m > 0.85) }'
}
to_plate() {
    local want=$1 base=$1 at
    [ "$want" -gt 3 ] && base=3
    for _ in $(seq 20); do
        # A stray confirm on the QUIT plate opens its question, where Up and Down move the
        # question's cursor: back out of it first.
        if quit_question_open; then
            trace "the main menu's quit question is open"
            press a 2
            continue
        fi
        at=$(current_plate)
        trace "plate $at (want $base)"
        # Twice the same plate a moment apart: the plates turning in show others on the way.
        if [ "$at" = "$base" ]; then
            pause 1
            [ "$(current_plate)" = "$base" ] && break
            continue
        fi
        if [ "$at" = 9 ] || [ "$at" -gt "$base" ]; then
            press Up 1.5
        else
            press Down 1.5
        fi
    done
    [ "$at" = "$base" ] || fail "the main menu's plate $base not found"
    # A press while the plates still turn can be lost: each step waits for the turn to end.
    for ((at = base; at < want; at++)); do press Down 3; done
    press s 5
}

# The hang watch: no new frame for too long while the game runs is a hang (the frame counter
# stopping is one too). Beside it, the game's resident memory.
watch() {
    local quiet age
    while kill -0 "$window_game" 2> /dev/null; do
        sleep 5
        { read -r _ quiet _ < "$out/frames"; } 2> /dev/null || quiet=0
        age=$(($(date +%s) - $(stat -c %Y "$out/frames" 2> /dev/null || date +%s)))
        if [ "${quiet:-0}" -ge "$hang_seconds" ] || [ "$age" -ge "$hang_seconds" ]; then
            echo "a hang: no new frame for $hang_seconds s" > "$out/hang"
            return
        fi
    done
}
memory() {
    awk -v key="$1:" '$1 == key { print $2; found = 1 } END { if (!found) print 0 }' "/proc/$window_game/status" 2> /dev/null || echo 0
}

# A match from the bell: the player's keys for the given seconds, or to the decision (false
# when none came).
fight() {
    local seconds=$1 until_decision=${2:-0} decisions end
    [ -n "${SOAK_FIGHT_SECONDS:-}" ] && [ "$SOAK_FIGHT_SECONDS" -lt "$seconds" ] &&
        seconds=$SOAK_FIGHT_SECONDS
    decisions=$(lines "Match decided by ")
    fight_decisions=$decisions
    end=$(($(date +%s) + $(awk -v s="$seconds" -v p="$window_pace" 'BEGIN { printf "%d", s * p }')))
    window_focus
    while [ "$(date +%s)" -lt "$end" ]; do
        check
        [ "$(lines "Match decided by ")" -gt "$decisions" ] && return 0
        for keys in Up+d a Down+d s Left+d a Right+d s d a; do
            for key in ${keys//+/ }; do xdotool keydown "$key"; done
            sleep 0.1
            for key in ${keys//+/ }; do xdotool keyup "$key"; done
            sleep 0.1
        done
    done
    [ "$until_decision" = 0 ]
}
# Until the bell of the next match rings (the loading and the entrances before it). A question
# that came up after its keys (a slow frame) stops the road before the match: every minute
# without the bell, Yes is given again (Up, then confirm), which does nothing on the loading
# screen or at the entrances. False when no bell rings within 300 s.
bell() {
    local bells=$1 start=${3:-} limit nudge
    limit=$(($(date +%s) + $(awk -v p="$window_pace" 'BEGIN { printf "%d", 300 * p }')))
    nudge=$(($(date +%s) + $(awk -v p="$window_pace" 'BEGIN { printf "%d", 60 * p }')))
    while [ "$(lines "Match started")" -le "$bells" ]; do
        [ "$(date +%s)" -lt "$limit" ] || return 1
        if [ "$(date +%s)" -ge "$nudge" ] || at_question; then
            if at_question; then
                press Up 1
                press s 2
            elif [ -n "$start" ]; then
                # A screen that waits for its start key (the key came before the screen).
                press "$start" 3
            else
                press Up 1
                press s 2
            fi
            nudge=$(($(date +%s) + $(awk -v p="$window_pace" 'BEGIN { printf "%d", 60 * p }')))
        fi
        pause 2
    done
    shot "$2-bell"
}
# A mode whose match never started: back to the main menu, counted as a recovery.
no_bell() {
    shot "no-bell-$1"
    echo "soak: no bell in the $1 mode" >&2
    back_to_main_menu 0 "the $1 mode without a bell"
}

# Yes to the question that comes up within S seconds (a slow frame can bring it long after its
# key); when none is seen, Yes all the same (up, then confirm), which the screens before the
# question do not take as a choice.
answer() {
    local limit=$(($(date +%s) + $(awk -v s="$1" -v p="$window_pace" 'BEGIN { printf "%d", s * p }')))
    until at_question || [ "$(date +%s)" -ge "$limit" ]; do
        pause 1
    done
    press Up 1.5
    press s "${2:-5}"
}
# Yes to each question that comes up until the main menu shows (within S seconds); keys given
# to a screen that asks nothing could start what the road did not choose.
answer_until_main_menu() {
    local limit=$(($(date +%s) + $(awk -v s="$1" -v p="$window_pace" 'BEGIN { printf "%d", s * p }')))
    while [ "$(date +%s)" -lt "$limit" ]; do
        at_main_menu && return 0
        if at_question; then
            press Up 1.5
            press s 3
        else
            pause 2
        fi
    done
    at_main_menu
}
# The pause menu's row under its cursor (0 continue, 1 quit the match, rows of 24 pixels from
# 172), by the cursor's orange; nothing when the menu is not open.
pause_row() {
    local picture=$out/pause.png
    import -window "$window" "$picture" 2> /dev/null || return 0
    convert "$picture" -crop 30x240+150+140 -depth 8 txt:- 2> /dev/null | awk -F'[ ,:()#]+' '
        NR > 1 && $3 > 200 && $4 > 120 && $4 < 200 && $5 < 100 { n++; y += $2 + 140 }
        END { if (n > 20) print int((y / n - 171.5) / 24 + 0.5) }'
}
# The pause menu's quit, and Yes to its question. The menu's picture stands still, so a key's
# hold there cannot be timed by frames: the cursor is read before the choice.
to_quit_row() {
    local row
    for _ in $(seq 8); do
        row=$(pause_row)
        trace "pause row ${row:-none}"
        case "$row" in
            1) return 0 ;;
            "") press Return 3 ;;
            0) press Down 1.5 ;;
            *) press Up 1.5 ;;
        esac
    done
    return 1
}
# The scene after a decided match, then the results, which take their key once shown: confirmed
# until they are gone.
through_results() {
    local n
    for n in $(seq 30); do
        at_results && break
        pause 2
    done
    for n in $(seq 8); do
        at_results || return 0
        press s 4
    done
}
# Out of a match the referee decided before the road left it: the results, then back out of the
# screens after them, each question answered by the key given (Down, No, to a title
# match's retry; Up, Yes, to a tournament's quit).
leave_decided() {
    local answer=$2 n
    through_results
    for n in $(seq 12); do
        wait_main_menu 6 && return 0
        if at_question; then
            press "$answer" 1.5
            press s 4
        else
            press a 2
        fi
    done
    back_to_main_menu 120 "the $1 match's decision"
}
# Whether the player on pad 1 won the last decided match.
player_won() {
    grep "^Match decided by " "$log" | tail -n 1 | grep -q '(pad 1) won'
}
quit_match() {
    if [ "$(lines "Match decided by ")" -gt "${fight_decisions:-0}" ]; then
        trace "decided before the pause menu"
        if [ "$1" = title ] && player_won; then
            # A won title match goes on up the ladder: its next match is left through the
            # pause menu like any other.
            local bells
            bells=$(lines "Match started")
            through_results
            if bell "$bells" title-next s; then
                pause_and_quit title
                return
            fi
        fi
        local answer=Up
        [ "$1" = title ] && answer=Down
        leave_decided "$1" "$answer"
        return
    fi
    pause_and_quit "$1"
}
pause_and_quit() {
    press Return 3
    shot "$1-pause"
    to_quit_row || true
    press s 3
    # The save before quitting: Yes to each question, confirm to each message.
    answer_until_main_menu 180 || true
    back_to_main_menu 240 "the $1 match"
}

title_match() {
    local bells
    bells=$(lines "Match started")
    to_plate 1
    # The first belt, its rules, the superstar under ring A and Yes to the ladder; then the
    # ladder view's fight.
    pause 6
    press s 8
    press s 10
    shot title-superstars
    press s 10
    answer 30 10
    shot title-ladder
    press s 5
    bell "$bells" title || { no_bell title; return; }
    fight 40
    quit_match title
}

tournament() {
    local bells
    bells=$(lines "Match started")
    to_plate 2
    # The first kind, its rules, the board filled at random by start, Yes, then start with
    # nobody joined: the computer fights the first match.
    pause 6
    press s 6
    press s 8
    press Return 4
    answer 30 10
    shot tournament-board
    press Return 5
    bell "$bells" tournament Return || { no_bell tournament; return; }
    fight 30
    quit_match tournament
}

# From the exhibition's match types: the type (its place in the list), player 1 on the first
# side, the rules as they are, the first superstars of the carousel (entrants mains) and no
# seconds, Yes. A press the list missed while it turned in is made again (the type is read off
# its plate).
exhibition() {
    local want=$1 mains=$2 name=$3 bells
    bells=$(lines "Match started")
    to_plate 0
    pause 4
    local n type
    for ((n = 0; n < want; n++)); do press Down 1.5; done
    for _ in $(seq 6); do
        type=$(current_type)
        trace "match type $type (want $want)"
        [ "$type" = "$want" ] && break
        if [ "$type" = 9 ]; then
            pause 1
        elif [ "$type" -lt "$want" ]; then
            press Down 1.5
        else
            press Up 1.5
        fi
    done
    press s 3
    press s 1.5
    press s 1.5
    press s 3
    shot "$name-rules"
    press s 6
    for ((n = 0; n < mains; n++)); do press s 2; done
    shot "$name-superstars"
    press s 5
    for ((n = 0; n < mains; n++)); do press s 2; done
    press s 3
    answer 20 5
    bell "$bells" "$name"
}

exhibition_decision() {
    exhibition 0 2 single || { no_bell single; return; }
    # A match with no decision in seven minutes is left through the pause menu.
    fight 420 1 || { quit_match single; return; }
    shot single-decision
    pause 6
    # The results lead back into the exhibition's set-up screens; back until the main menu shows.
    through_results
    local n
    for n in $(seq 8); do
        wait_main_menu 6 && return
        press a 2
    done
    back_to_main_menu 240 "${FUNCNAME[0]}"
}

royal() {
    exhibition 5 4 royal || { no_bell royal; return; }
    fight 120
    quit_match royal
}

# The name keyboard's cursor (its yellow arrow) as "x y", nothing when none shows.
keyboard_cursor() {
    local picture=$out/keyboard.png
    import -window "$window" "$picture" 2> /dev/null || return 0
    convert "$picture" -crop 560x200+60+220 -depth 8 txt:- 2> /dev/null | awk -F'[ ,:()#]+' '
        NR > 1 && $3 > 240 && $4 > 190 && $4 < 225 && $5 < 100 { n++; x += $1 + 60; y += $2 + 220 }
        END { if (n > 10) printf "%d %d\n", x / n, y / n }'
}
# Down to the keyboard's bottom row, then right to its decision key (x 405 and on); the
# cursor glides from key to key, so it is read again after each move.
to_decision_key() {
    local at x y
    for _ in $(seq 16); do
        at=$(keyboard_cursor)
        trace "keyboard cursor ${at:-none}"
        [ -n "$at" ] || return 0
        read -r x y <<< "$at"
        if [ "$y" -lt 360 ]; then
            press Down 1.5
        elif [ "$x" -lt 405 ]; then
            press Right 1.5
        else
            return 0
        fi
    done
}
# The editor: create, the name on its keyboard (the key under the cursor, then the one nine to
# the right, then its decision key), then start to the save menu, its first slot, every
# question Yes, and Yes to leave.
editor() {
    to_plate 3
    pause 8
    press s 8
    shot editor-profile
    press s 4
    press s 1
    local n
    for ((n = 0; n < 9; n++)); do press Right 0.6; done
    press s 1
    to_decision_key
    shot editor-name
    press s 5
    press Return 8
    shot editor-save
    press s 4
    answer_until_main_menu 120 || true
    back_to_main_menu 240 "${FUNCNAME[0]}"
}

# A one-on-one exhibition with the edited superstar on the first side: its ring turned to the
# edited entry (two up from the first, the last but one of the ring), the save's first slot
# from the list, the computer's pick on the other side; a few minutes of it, then the pause
# menu's quit.
edited_match() {
    local bells
    bells=$(lines "Match started")
    to_plate 0
    pause 4
    press s 3
    press s 1.5
    press s 1.5
    press s 3
    press s 6
    press Up 1.5
    press Up 1.5
    press s 4
    press Down 1.5
    shot edited-list
    press s 2
    press s 2
    shot edited-superstars
    press s 5
    press s 2
    press s 2
    press s 3
    answer 20 5
    bell "$bells" edited || { no_bell edited; return; }
    fight 240
    quit_match edited
}

museum() {
    to_plate 4
    pause 8
    shot museum
    press a 6
    back_to_main_menu 120 "${FUNCNAME[0]}"
}

options() {
    to_plate 5
    pause 8
    shot options
    # Back out: the options ask whether to save the changes; Yes.
    press a 4
    press Up 1
    press s 6
    back_to_main_menu 120 "${FUNCNAME[0]}"
}

start=$(date +%s)
window_open "$out/game" "$log"
python3 scripts/soak/frames.py "$window" "$out/frames" &
frames_pid=$!
watch &
watch_pid=$!
trap 'kill $watch_pid $frames_pid 2> /dev/null || true; window_close' EXIT
# The title's prompt takes a press once the loading is done; the main menu comes up after it.
at_title() {
    local picture=$out/prompt.png differ
    import -window "$window" -crop 130x24+252+340 +repage "$picture" 2> /dev/null || return 1
    differ=$(compare -metric AE -fuzz 15% "$picture" "$title_reference" null: 2>&1) || true
    [ "${differ%% *}" -lt 300 ] 2> /dev/null
}
# A title left waiting starts the attract-mode match, which any key ends: after a minute without
# the prompt, start is pressed every half minute.
limit=$(($(date +%s) + $(awk -v p="$window_pace" 'BEGIN { printf "%d", 600 * (p > 1 ? p : 1) }')))
nudge=$(($(date +%s) + 60))
until at_main_menu; do
    [ "$(date +%s)" -lt "$limit" ] || fail "no title prompt and no main menu"
    if at_title || [ "$(date +%s)" -ge "$nudge" ]; then
        press Return 5
        nudge=$(($(date +%s) + 30))
    else
        pause 2
    fi
done
pause 3
shot main-menu

# The loops' time starts at the main menu; one loop at least.
end=$(($(date +%s) + minutes * 60))
loop=0
second_peak=0
while [ "$loop" = 0 ] || [ "$(date +%s)" -lt "$end" ]; do
    loop=$((loop + 1))
    loop_start=$(date +%s)
    # The peak of this loop alone (the kernel's peak figure starts again from here).
    echo 5 > "/proc/$window_game/clear_refs" 2> /dev/null || true
    done_modes=0
    for mode in $modes; do
        # Past the time a loop stops after the mode under way (the first loop plays them all).
        [ "$loop" -gt 1 ] && [ "$(date +%s)" -ge "$end" ] && break
        trace "mode $mode"
        "$mode"
        done_modes=$((done_modes + 1))
    done
    check
    peak=$(memory VmHWM)
    rss=$(memory VmRSS)
    echo "loop $loop: $done_modes of $mode_count modes in $(($(date +%s) - loop_start)) s, peak" \
        "$((peak / 1024)) MB, at its end $((rss / 1024)) MB; $(lines "Match started") bells," \
        "$(lines "Match decided by ") decisions, $recoveries recoveries so far" | tee -a "$figures"
    [ "$loop" = 2 ] && second_peak=$peak
    if [ "$loop" -gt 2 ] && [ "$done_modes" = "$mode_count" ] &&
        [ $(((peak - second_peak) / 1024)) -gt "$growth_mb" ]; then
        fail "memory grows: loop $loop's peak is $(((peak - second_peak) / 1024)) MB above loop 2's"
    fi
done
check
echo "soak: passed: $loop loops in $(($(date +%s) - start)) s; figures in $figures"
