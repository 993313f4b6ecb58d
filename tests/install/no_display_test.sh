#!/usr/bin/env bash
# no_display_test.sh STAGED: the installed game started where there is no display says what a
# player can do, and ends with an error instead of Qt's abort.
set -euo pipefail
staged="$1"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

status=0
env -i PATH="$PATH" HOME="$tmp/home" timeout 30 "$staged/usr/games/dravex-brikon" \
    >"$tmp/out" 2>"$tmp/err" || status=$?
err=$(cat "$tmp/err")
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
[ "$status" -eq 1 ] || fail "exit status $status, not 1"
[[ "$err" == *"Start the game from a desktop session"* ]] || fail "the message does not tell a player what to do: $err"
# xvfb-run and scripts/ exist only in a build tree, and the message says so.
[[ "$(grep -v 'build tree' <<<"$err")" != *xvfb-run* ]] || fail "xvfb-run is offered to a player: $err"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "no display: $err"
