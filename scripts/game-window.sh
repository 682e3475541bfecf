# The game in a real window on a virtual X display, driven by keys typed into it: sourced by the
# scripts that play it (scripts/screenshots.sh, scripts/play-exhibition.sh).
#
# window_open GAME_DIR LOG starts Xvfb on a free display and the game of GAME_DIR in it, and waits
# for its window; window_close (run on EXIT by window_open) ends both. Timing: the waits are in
# seconds of real time; a slow machine or a sanitized build can stretch them with WINDOW_PACE (a
# factor, default 1). GAME_WRAPPER runs the game under a command (its words split at spaces), such
# as a memory checker that sees the writes of the libraries the sanitizers do not instrument.

window_pace=${WINDOW_PACE:-1}
window_xvfb=""
window_game=""
window=""

window_fail() {
    echo "$(basename "$0"): $*" >&2
    exit 1
}

window_close() {
    if [ -n "$window_game" ]; then
        kill "$window_game" 2> /dev/null || true
        # The game takes the signal as a quit, which it reads between frames: in a long load (on
        # a slow machine, under a memory checker) that can take minutes, so it is ended outright
        # after half a minute.
        for _ in $(seq 300); do
            kill -0 "$window_game" 2> /dev/null || break
            sleep 0.1
        done
        kill -9 "$window_game" 2> /dev/null || true
        wait "$window_game" 2> /dev/null || true
        window_game=""
    fi
    if [ -n "$window_xvfb" ]; then
        kill "$window_xvfb" 2> /dev/null || true
        wait "$window_xvfb" 2> /dev/null || true
        window_xvfb=""
    fi
}

window_open() {
    local game=$1 log=$2 display="" number
    trap window_close EXIT
    # The game starts full screen; on an X server without a window manager its window keeps
    # 640 x 480 while the frame is scaled to the whole screen, so the screen is made that size.
    # The server takes a free display itself and names it once it listens: a display picked by
    # looking for a free one can be taken at the same moment by another road on this machine,
    # whose game then draws on this one's screen and takes its keyboard.
    number=$(mktemp)
    Xvfb -displayfd 1 -screen 0 640x480x24 -nolisten tcp > "$number" 2> /dev/null &
    window_xvfb=$!
    for _ in $(seq 300); do
        display=$(head -n 1 "$number")
        [ -n "$display" ] && break
        kill -0 "$window_xvfb" 2> /dev/null || window_fail "Xvfb did not start"
        sleep 0.1
    done
    rm -f "$number"
    [ -n "$display" ] || window_fail "Xvfb named no display"
    export DISPLAY=":$display" ALSOFT_DRIVERS=null
    xdotool getdisplaygeometry > /dev/null 2>&1 || window_fail "Xvfb on $DISPLAY did not answer"

    # The game lets one copy run at a time, by a lock file in its runtime folder: a folder of its
    # own keeps another copy on this machine (a player's, another road's) from stopping this one.
    mkdir -p "$game/.runtime"
    chmod 700 "$game/.runtime"
    # SDL's X11 driver whatever the caller chose: the test run exports the offscreen one.
    # shellcheck disable=SC2086 # the wrapper's words
    (cd "$game" && SDL_VIDEODRIVER=x11 XDG_RUNTIME_DIR="$PWD/.runtime" exec ${GAME_WRAPPER:-} \
        ./kovbex) > "$log" 2>&1 &
    window_game=$!
    local wait_seconds
    wait_seconds=$(awk -v p="$window_pace" 'BEGIN { print int(60 * (p > 1 ? p : 1)) }')
    window=$(timeout "$wait_seconds" xdotool search --sync --onlyvisible --pid "$window_game" \
        --name "KOV BEX" |
        head -n 1) || true
    [ -n "$window" ] || window_fail "the game opened no window in time (log: $log)"
}

window_pause() {
    sleep "$(awk -v s="$1" -v p="$window_pace" 'BEGIN { print s * p }')"
}

# One key held for HOLD seconds (default 0.15): long enough for the game's pad reading, which
# samples the keyboard once a frame, to see it however slow a frame is.
window_focus() {
    # The game runs only while its window has the keyboard (it pauses in the background); there
    # is no window manager to give it back, so it is given directly.
    xdotool windowfocus "$window" > /dev/null 2>&1 || true
}

window_key() {
    window_focus
    xdotool keydown "$1"
    sleep "${2:-0.15}"
    xdotool keyup "$1"
}

window_shot() {
    import -window "$window" "$1" 2> /dev/null || import -window root "$1"
}

window_game_running() {
    kill -0 "$window_game" 2> /dev/null
}
