#!/usr/bin/env bash
# launcher_test.sh STAGED: the installed launcher picks the player's folder, links the sounds
# there and starts the program in it. A copy of the staged install has a stub in place of the
# program that records the folder it was started in.
set -euo pipefail
staged="$1"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

root="$tmp/installed tree"
cp -a "$staged" "$root"
program="$root/usr/lib/games/dravex-brikon/DravexBrikon3"
printf '#!/bin/sh\npwd -P >"$STUB_RECORD"\n' >"$program"
sounds="$root/usr/share/games/dravex-brikon"
launcher="$root/usr/games/dravex-brikon"
mkdir -p "$tmp/bin" "$tmp/start here"
ln -s "$launcher" "$tmp/bin/dravex-brikon"
touch "$tmp/a file"

# Runs the launcher from "start here" with only the given variables; sets status, out, err, ran.
start() {
    local via="$1"
    shift
    rm -f "$tmp/record"
    status=0
    (cd "$tmp/start here" && env -i PATH="$PATH" STUB_RECORD="$tmp/record" "$@" "$via" \
        >"$tmp/out" 2>"$tmp/err") || status=$?
    err=$(cat "$tmp/err")
    ran=$(cat "$tmp/record" 2>/dev/null || true)
}

# name | launcher | variables (one word each) | player's folder, or an error to expect
cases=(
    "XDG_DATA_HOME with a space|$launcher|XDG_DATA_HOME=$tmp/data home,HOME=$tmp/home|$tmp/data home/dravex-brikon"
    "XDG_DATA_HOME unset|$launcher|HOME=$tmp/home dir|$tmp/home dir/.local/share/dravex-brikon"
    "XDG_DATA_HOME empty|$launcher|XDG_DATA_HOME=,HOME=$tmp/home2|$tmp/home2/.local/share/dravex-brikon"
    "XDG_DATA_HOME relative is ignored|$launcher|XDG_DATA_HOME=rel,HOME=$tmp/home3|$tmp/home3/.local/share/dravex-brikon"
    "started through a link|$tmp/bin/dravex-brikon|XDG_DATA_HOME=$tmp/linked|$tmp/linked/dravex-brikon"
    "HOME unset|$launcher||error:HOME is not set"
    "HOME empty|$launcher|HOME=|error:HOME is not set"
    "folder cannot be made|$launcher|XDG_DATA_HOME=$tmp/a file|error:cannot create the folder"
)
for c in "${cases[@]}"; do
    IFS='|' read -r name via vars want <<<"$c"
    IFS=',' read -r -a env_vars <<<"$vars"
    start "$via" "${env_vars[@]}"
    case "$want" in
    error:*)
        [ "$status" -ne 0 ] || fail "$name: exit status 0"
        [[ "$err" == *"${want#error:}"* ]] || fail "$name: error '$err'"
        [ -z "$ran" ] || fail "$name: the program ran"
        ;;
    *)
        [ "$status" -eq 0 ] || fail "$name: exit status $status: $err"
        [ "$ran" = "$want" ] || fail "$name: started in '$ran', not '$want'"
        for sound in sndBlock.mp3 sndLine.mp3 sndOver.mp3; do
            [ -L "$want/$sound" ] && [ "$want/$sound" -ef "$sounds/$sound" ] ||
                fail "$name: $sound is not linked to the installed one"
        done
        ;;
    esac
done
[ -z "$(ls -A "$tmp/start here")" ] || fail "the launcher wrote into the folder it was started from"

# The player's own files stay; only missing or dangling links are made anew.
folder="$tmp/own/dravex-brikon"
mkdir -p "$folder"
echo mine >"$folder/sndLine.mp3"
echo my-over >"$tmp/my-over.mp3"
ln -s "$tmp/my-over.mp3" "$folder/sndOver.mp3"
ln -s "$tmp/gone.mp3" "$folder/sndBlock.mp3"
start "$launcher" XDG_DATA_HOME="$tmp/own"
[ "$status" -eq 0 ] || fail "own files: exit status $status: $err"
[ ! -L "$folder/sndLine.mp3" ] && [ "$(cat "$folder/sndLine.mp3")" = mine ] ||
    fail "own files: the player's sndLine.mp3 was replaced"
[ "$(readlink "$folder/sndOver.mp3")" = "$tmp/my-over.mp3" ] ||
    fail "own files: the player's link sndOver.mp3 was replaced"
[ "$folder/sndBlock.mp3" -ef "$sounds/sndBlock.mp3" ] || fail "own files: the dangling sndBlock.mp3 was kept"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "launcher cases passed"
