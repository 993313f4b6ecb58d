#!/usr/bin/env bash
# game_library_test.sh STAGED: the installed program with its game library missing, damaged or
# replaced ends with a message that names the trouble, not a crash; `--verify` needs no library
# at all, and the program itself links none of what only the game uses (which is what makes a
# check cheap).
set -euo pipefail
staged="$1"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

folder=usr/lib/games/dravex-brikon
library=libdravex-brikon-game.so
linked=$(ldd "$staged/$folder/DravexBrikon3")
# A real library, but not the game's: one the program loads anyway.
another=$(awk '$1 == "libz.so.1" { print $3 }' <<<"$linked")
printf 'no replay' >"$tmp/not-a-replay.dbr"

# name | what becomes of the library | what the message says
cases=(
    "missing|rm|the game cannot be loaded"
    "damaged|printf 'not a library' >|the game cannot be loaded"
    "another library|cp $another|is not this game's library"
)
for entry in "${cases[@]}"; do
    IFS='|' read -r name change says <<<"$entry"
    root="$tmp/$name"
    cp -a "$staged" "$root"
    eval "$change \"\$root/\$folder/\$library\""
    status=0
    env -i PATH="$PATH" QT_QPA_PLATFORM=offscreen timeout 30 "$root/$folder/DravexBrikon3" \
        >"$tmp/out" 2>"$tmp/err" || status=$?
    [ "$status" -eq 1 ] || fail "$name: exit status $status, not 1"
    grep -qF "$says" "$tmp/err" || fail "$name: the message does not say '$says': $(cat "$tmp/err")"
    status=0
    timeout 30 "$root/$folder/DravexBrikon3" --verify "$tmp/not-a-replay.dbr" \
        >"$tmp/out" 2>"$tmp/err" || status=$?
    [ "$status" -eq 2 ] || fail "$name: --verify exits $status, not 2"
    grep -q "^Not a replay" "$tmp/err" || fail "$name: --verify says: $(cat "$tmp/err")"
done

for only_game in libQt6Gui libQt6Widgets libSDL2 libsndfile; do
    [[ "$linked" != *"$only_game"* ]] || fail "the program links $only_game, which only the game uses"
done

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "the program says what is wrong with its game library, and checks replays without it"
