#!/usr/bin/env bash
# installed_game_test.sh STAGED: the installed launcher starts the game in a new player's folder;
# on SIGTERM the game closes normally, leaving its settings file there and nothing anywhere else.
set -euo pipefail
staged="$1"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
tmp=$(mktemp -d)
pid=""
cleanup() {
    [ -z "$pid" ] || kill -KILL "$pid" 2>/dev/null || true
    rm -rf "$tmp"
}
trap cleanup EXIT
die() {
    echo "FAIL: $*" >&2
    exit 1
}

program="$staged/usr/lib/games/dravex-brikon/DravexBrikon3"
sounds="$staged/usr/share/games/dravex-brikon"
folder="$tmp/data home/dravex-brikon"
snapshot() { (cd "$staged" && find . -printf '%p %y %s %m %T@\n' | sort); }
snapshot >"$tmp/before"
mkdir -p "$tmp/start" "$tmp/home"

(cd "$tmp/start" && XDG_DATA_HOME="$tmp/data home" HOME="$tmp/home" \
    exec "$staged/usr/games/dravex-brikon") &
pid=$!

# Ended: a zombie, or already reaped by this shell (which keeps its status for wait).
ended() {
    local state
    state=$(sed 's/.*) \(.\).*/\1/' "/proc/$pid/stat" 2>/dev/null) || return 0
    [ "$state" = Z ]
}
# Up means the launcher has exec'd the program and the program handles SIGTERM (caught or
# blocked for a signal descriptor); a signal before that would just kill it.
sigterm_handled() {
    local masks
    masks=$(sed -n 's/^Sig\(Cgt\|Blk\):[[:space:]]*//p' "/proc/$pid/status" 2>/dev/null) || return 1
    for mask in $masks; do
        (((0x$mask >> 14) & 1)) && return 0
    done
    return 1
}
up=""
deadline=$((SECONDS + 30))
while [ "$SECONDS" -lt "$deadline" ]; do
    ended && break
    if [ "/proc/$pid/exe" -ef "$program" ] && sigterm_handled; then
        up=1
        break
    fi
    sleep 0.1
done
if [ -z "$up" ]; then
    if ! ended; then
        die "the game did not come up handling SIGTERM within 30 s"
    fi
    status=0
    wait "$pid" || status=$?
    pid=""
    die "the game ended before it was up, exit status $status"
fi
[ "/proc/$pid/cwd" -ef "$folder" ] || die "the game runs in $(readlink "/proc/$pid/cwd"), not $folder"

kill -TERM "$pid"
deadline=$((SECONDS + 30))
while [ "$SECONDS" -lt "$deadline" ]; do
    ended && break
    sleep 0.1
done
ended || die "the game did not end within 30 s of SIGTERM"
status=0
wait "$pid" || status=$?
pid=""

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
[ "$status" -eq 0 ] || fail "the game ended with status $status after SIGTERM"
[ -s "$folder/DravexBrikon.res" ] || fail "no settings file in the player's folder"
for sound in sndBlock.mp3 sndLine.mp3 sndOver.mp3; do
    [ "$folder/$sound" -ef "$sounds/$sound" ] || fail "$sound is not linked to the installed sound"
done
snapshot | diff "$tmp/before" - >&2 || fail "the installed files changed"
[ -z "$(ls -A "$tmp/start")" ] || fail "files were written where the launcher was started"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "the installed game kept its settings in the player's folder"
