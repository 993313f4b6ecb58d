#!/usr/bin/env bash
# wayland_test.sh PROGRAM PICTURES APP_ID: the game on Wayland. A private headless sway (run as
# nobody: sway refuses root) shows the real program through Qt's wayland plugin; keys go in through
# the virtual-keyboard protocol (wtype) and pictures come out through grim.
#   - the window maps with its app_id (the component id its desktop entry is named by) and the size
#     of the default board;
#   - F2 starts a game (the board changes and goes on changing), Space pauses it (it stops);
#   - F10 ends the program with status 0, and the settings file is written;
#   - at an output scale of 2 the board is drawn at the screen's pixels: its picture is not the
#     1x picture enlarged;
#   - the same when the scale changes from 1 to 2 while the game is idle, at once;
#   - and while a game runs: then the whole control is drawn at the new scale, not only the board.
# DRAVEX_KEEP_PICTURES=FOLDER keeps the pictures of a failed run there.
set -euo pipefail
program=$(realpath -- "$1") pictures=$(realpath -- "$2") app_id="$3"

# The default board: 10 by 22 cells of 16 pixels, and the side panel of 4 cells and 6 pixels.
board_width=230 board_height=352

die() {
    echo "FAIL: $*" >&2
    exit 1
}
for tool in sway swaymsg wtype grim jq setpriv; do
    command -v "$tool" >/dev/null || die "$tool is not installed (scripts/setup installs it)"
done
[ -x "$program" ] || die "no program at $program"
[ "$(id -u)" -eq 0 ] || die "this test starts sway as nobody, which needs root"

tmp=$(mktemp -d)
sway_pid="" game_pid="" keyboard_pid=""
# Ends what is still running, gently first; each wait is bounded.
stop() {
    local pid="$1" i
    [ -n "$pid" ] || return 0
    kill -TERM "$pid" 2>/dev/null || return 0
    for ((i = 0; i < 50; i++)); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}
cleanup() {
    stop "$game_pid"
    stop "$keyboard_pid"
    stop "$sway_pid"
    rm -rf "$tmp"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

# until DEADLINE_SECONDS COMMAND...: polls COMMAND until it succeeds; fails after the deadline.
until_ok() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

# ---- the compositor
chmod 755 "$tmp"
runtime="$tmp/sway-runtime"
mkdir -m 700 "$runtime"
chown nobody:nogroup "$runtime"
config="$tmp/sway.config"
cat >"$config" <<'CONFIG'
xwayland disable
output HEADLESS-1 resolution 1280x1024 position 0 0 scale 1
default_border none
default_floating_border none
focus_follows_mouse no
CONFIG
chmod 644 "$config"
env -i PATH="$PATH" HOME="$runtime" XDG_RUNTIME_DIR="$runtime" \
    WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 \
    setpriv --reuid=nobody --regid=nogroup --clear-groups \
    sway --config "$config" >"$tmp/sway.log" 2>&1 &
sway_pid=$!

sway_up() {
    kill -0 "$sway_pid" 2>/dev/null || return 0 # reported below
    local sockets=("$runtime"/sway-ipc.*.sock) displays=("$runtime"/wayland-[0-9])
    [ -S "${sockets[0]}" ] && [ -S "${displays[0]}" ] || return 1
    export SWAYSOCK="${sockets[0]}" WAYLAND_DISPLAY="${displays[0]}"
    swaymsg -t get_outputs >/dev/null 2>&1
}
if ! until_ok 30 sway_up; then
    tail -n 20 "$tmp/sway.log" >&2
    die "sway did not come up headless within 30 s (its log is above)"
elif ! kill -0 "$sway_pid" 2>/dev/null; then
    tail -n 20 "$tmp/sway.log" >&2
    die "sway could not start headless (its log is above)"
fi

# The test itself runs as root: the program, wtype and grim reach sway by the socket's full path,
# with a runtime folder of their own.
export XDG_RUNTIME_DIR="$tmp/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset DISPLAY

# Sway has no keyboard of its own here: a client binds one only while some virtual keyboard
# exists, and a key that wtype sends as it brings the first one is lost. This one is there all
# along; each wtype below only switches the seat to its own keymap.
wtype -s 3600000 &
keyboard_pid=$!

# ---- the game
# starts the program in the folder $1; sets game_pid and work.
start_game() {
    work="$1"
    mkdir -p "$work/home"
    (cd "$work" && HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" \
        QT_QPA_PLATFORM=wayland SDL_AUDIODRIVER=dummy exec "$program" >"$work/log" 2>&1) &
    game_pid=$!
}
game_log() { tail -n 20 "$work/log" >&2; }

# The window's rectangle on the output, as "x y width height", once it is mapped and has the
# keyboard.
window=""
find_window() {
    window=$(swaymsg -t get_tree | jq -r --arg id "$app_id" \
        '[recurse(.nodes[]?, .floating_nodes[]?) | select(.app_id == $id and .visible and .focused)]
         | first | select(.) | "\(.rect.x) \(.rect.y) \(.rect.width) \(.rect.height)"')
    [ -n "$window" ]
}
map_window() {
    if ! until_ok 30 find_window; then
        game_log
        die "$1: no window with app_id $app_id within 30 s"
    fi
    read -r win_x win_y win_width win_height <<<"$window"
}

# shot FILE: a picture of the control (the window below its menu bar) at the output's own pixels.
shot() {
    grim -g "$win_x,$((win_y + win_height - board_height)) ${board_width}x$board_height" "$1"
}
differ() { "$pictures" differ "$1" "$2" >/dev/null; }
# settle FILE: waits until two pictures a moment apart are the same; leaves that picture in FILE.
settled() {
    shot "$1.a"
    sleep "$2"
    shot "$1"
    ! differ "$1.a" "$1"
}
settle() { until_ok "$3" settled "$1" "$2"; }

key() { wtype -k "$1"; }

# ends_with_zero WHAT: F10 ends the program, with status 0.
ends_with_zero() {
    key F10
    if ! until_ok 30 eval '! kill -0 "$game_pid" 2>/dev/null'; then
        game_log
        die "$1: the program did not end within 30 s of F10"
    fi
    local status=0
    wait "$game_pid" || status=$?
    game_pid=""
    if [ "$status" -ne 0 ]; then
        game_log
        die "$1: the program ended with status $status"
    fi
}

pics="$tmp/pictures"
mkdir "$pics"
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# ---- at scale 1
start_game "$tmp/scale1"
map_window "scale 1"
[ "$win_width" -eq "$board_width" ] || fail "the window is $win_width pixels wide, not $board_width"
# The menu bar's height follows the font; the board's does not.
((win_height > board_height && win_height < board_height + 80)) ||
    fail "the window is $win_height pixels high, not the board's $board_height and a menu bar"
settle "$pics/idle1.png" 0.3 30 || die "the idle picture did not settle within 30 s"

key F2
# Started: the board changes, and goes on changing as the shape falls (one row in 0.5 s).
until_ok 30 eval 'shot "$pics/started.png" && differ "$pics/idle1.png" "$pics/started.png"' ||
    die "F2 did not change the board within 30 s"
until_ok 30 eval 'shot "$pics/falling.png" && differ "$pics/started.png" "$pics/falling.png"' ||
    die "the game did not run after F2: the board stayed the same for 30 s"

key space
# Paused: nothing moves any more over three rows' time.
settle "$pics/paused.png" 1.5 30 || fail "Space did not pause the game: the board kept changing"

ends_with_zero "scale 1"
[ -s "$tmp/scale1/DravexBrikon.res" ] || fail "no settings file was written"

# ---- at scale 2
swaymsg output HEADLESS-1 scale 2 >/dev/null || die "sway did not take the output scale 2"
start_game "$tmp/scale2"
map_window "scale 2"
[ "$win_width" -eq "$board_width" ] ||
    fail "at scale 2 the window is $win_width logical pixels wide, not $board_width"
settle "$pics/idle2.png" 0.3 30 || die "the idle picture at scale 2 did not settle within 30 s"
# Sharp: the board drawn at the output's pixels, not the 1x picture enlarged. Needs the control
# to compose its picture at the device pixel ratio; until it does, this is the check that fails.
status=0
"$pictures" enlarged "$pics/idle1.png" "$pics/idle2.png" >/dev/null || status=$?
case "$status" in
0) ;;
1) fail "SHARP AT SCALE 2: the board at scale 2 is the 1x picture enlarged" ;;
*) fail "the pictures at scale 1 and 2 could not be compared" ;;
esac
ends_with_zero "scale 2"

# ---- the scale changing while the game is idle
# Started at scale 1 and idle, then the output goes to scale 2: at once, with nothing done to the
# game, the board comes out as the one started at scale 2 shows it (idle2), and not as the 1x
# picture enlarged by the compositor, whose squares of 2 by 2 pixels are each of one colour. That
# one differs from idle2 less than it seems (the background's gradient is smooth), so both are
# checked. Only the texts may differ: their glyphs are hinted as the fonts were first met at
# scale 1.
swaymsg output HEADLESS-1 scale 1 >/dev/null || die "sway did not take the output scale 1"
start_game "$tmp/live"
map_window "live change"
settle "$pics/live1.png" 0.3 30 || die "the idle picture before the change did not settle"
swaymsg output HEADLESS-1 scale 2 >/dev/null || die "sway did not take the output scale 2"
sharp_now() {
    map_window "live change" && shot "$pics/live2.png" || return 1
    "$pictures" sharp "$pics/live2.png" >/dev/null || return 1
    local count
    count=$("$pictures" differ "$pics/idle2.png" "$pics/live2.png") || [ "$count" = 0 ] || return 1
    ((count * 10 < board_width * board_height * 4))
}
until_ok 10 sharp_now ||
    fail "SHARP AFTER A LIVE SCALE CHANGE: 10 s after the change the board is not drawn at scale 2"
ends_with_zero "live change"

# ---- the scale changing while a game runs
# Started, paused and running again at scale 1; at scale 2 the whole window, menu bar and control,
# must come at the output's pixels. The board changes all the time, so it is compared with no
# other picture: the 1x picture enlarged twice has every square of 2 by 2 pixels of one colour,
# and a picture drawn at scale 2 has many that are not (every edge of a block, every glyph).
swaymsg output HEADLESS-1 scale 1 >/dev/null || die "sway did not take the output scale 1"
start_game "$tmp/running"
map_window "running change"
settle "$pics/running1.png" 0.3 30 || die "the idle picture before the game did not settle"
key F2
until_ok 30 eval 'shot "$pics/running-started.png" &&
    differ "$pics/running1.png" "$pics/running-started.png"' ||
    die "F2 did not start a game before the change of scale"
key space
key space
swaymsg output HEADLESS-1 scale 2 >/dev/null || die "sway did not take the output scale 2"
sharp_running() {
    map_window "running change" &&
        grim -g "$win_x,$win_y ${win_width}x$win_height" "$pics/running2.png" &&
        "$pictures" sharp "$pics/running2.png" >/dev/null
}
until_ok 10 sharp_running ||
    fail "SHARP WHILE A GAME RUNS: 10 s after the change the window is the 1x picture enlarged"
ends_with_zero "running change"

if [ "$failures" -ne 0 ]; then
    [ -z "${DRAVEX_KEEP_PICTURES:-}" ] || cp -r "$pics" "$DRAVEX_KEEP_PICTURES"
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "the game ran on Wayland: mapped, started, paused, ended, sharp at scale 2 and after a live change to it, idle and running"
