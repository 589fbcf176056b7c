# shellcheck shell=bash
# For tests that play the real window with a real mouse, on a display of their own and with no sound card.

work=$(mktemp -d)
started=()
trap 'kill "${started[@]}" 2>/dev/null; wait; rm -rf "$work"' EXIT
export LC_ALL=C.UTF-8

fail() {
    cat "$work/log"
    echo "FAILED: $*"
    exit 1
}

# eventually WHAT COMMAND...: repeats the command until it succeeds.
eventually() {
    local deadline=$((SECONDS + 120))
    until "${@:2}"; do
        ((SECONDS < deadline)) || fail "$1"
        sleep 0.1
    done
}

# soon COMMAND...: whether the command succeeds within a few tries. For the inside of an `eventually`.
soon() {
    for _ in {1..10}; do
        "$@" && return
        sleep 0.1
    done
    false
}

start_display() {
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/log" &
    started+=($!)
    eventually "no display came up" test -s "$work/display"
    DISPLAY=:$(<"$work/display")
    export DISPLAY
    unset WAYLAND_DISPLAY SDL_VIDEODRIVER
}

# Leaves the window's id in $found.
find_window() { found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null); }
find_game_window() { window=$(xdotool search --onlyvisible --class '^heron$' 2>/dev/null); }
no_window() { ! find_window "$1"; }

# start_game HERON OPTIONS...: sets $game (the process) and $window.
start_game() {
    SDL_AUDIODRIVER=none JAVA_TOOL_OPTIONS=-Xcheck:jni "$@" --saves "$work/saves" >>"$work/log" 2>&1 &
    game=$!
    started+=("$game")
    eventually "the game opened no window" find_game_window
    eventually "the window stayed black" shows_something
}

# shows_something [-crop AREA]: whether the window has more than a few colours.
shows_something() { (($(import -silent -window "$window" "$@" -format %k info:) > 20)); }

# point_at X Y: moves the mouse to a design point of the 480 x 854 view, however the window is letterboxed.
point_at() {
    local WIDTH HEIGHT
    eval "$(xdotool getwindowgeometry --shell "$window" | grep -E '^(WIDTH|HEIGHT)=')"
    local permille=$((WIDTH * 854 < HEIGHT * 480 ? WIDTH * 1000 / 480 : HEIGHT * 1000 / 854))
    xdotool mousemove --window "$window" \
        $((WIDTH / 2 + ($1 - 240) * permille / 1000)) $((HEIGHT / 2 - ($2 - 427) * permille / 1000))
}

click() {
    point_at "$1" "$2"
    xdotool mousedown 1 sleep 0.1 mouseup 1
}

press() { xdotool windowfocus --sync "$window" key "$1"; }

# answer_dialog TITLE yes|no: clicks a button of one of the host's dialogs.
answer_dialog() {
    eventually "the dialog $1 did not open" find_window "$1"
    eventually "the dialog $1 did not close" click_dialog "$@"
}

click_dialog() {
    find_window "$1" || return 0
    local WIDTH HEIGHT
    eval "$(xdotool getwindowgeometry --shell "$found" | grep -E '^(WIDTH|HEIGHT)=')"
    local quarter=1
    [[ $2 == no ]] || quarter=3
    xdotool mousemove --window "$found" $((WIDTH * quarter / 4)) $((HEIGHT - 48)) click 1 sleep 0.3
    no_window "$1"
}

has_exited() { ! kill -0 "$game" 2>/dev/null; }

expect_clean_exit() {
    eventually "the game did not exit" has_exited
    wait "$game" || fail "the game exited with $?"
    # Swing's own native code draws warnings too; the next line of each names whose it is.
    [[ $(grep -A1 'WARNING in native method' "$work/log") != *@(heron.|com.orvane.)* ]] || fail "JNI was misused"
}
