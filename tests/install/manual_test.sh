#!/usr/bin/env bash
# manual_test.sh STAGED: `man 6 dravex-brikon` shows the installed page: man formats it without a
# warning (as lintian checks), its NAME line gives the index a description, it tells of the keys,
# the pads, the files and the folder that keeps them, and it names the installed files by the
# paths they were installed to.
set -euo pipefail
staged="$1"
page="$staged/usr/share/man/man6/dravex-brikon.6.gz"
for tool in man lexgrog; do
    command -v "$tool" >/dev/null || {
        echo "skipped: $tool is not installed (scripts/setup installs man-db)"
        exit 77
    }
done
[ -f "$page" ] || {
    echo "FAIL: no manual page at $page" >&2
    exit 1
}
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null) ||
    fail "man cannot format the page: $warnings"
[ -z "$warnings" ] || fail "man warns: $warnings"
whatis=$(lexgrog "$page" 2>&1) || fail "the page has no NAME line for the index: $whatis"
[[ "$whatis" == *'"dravex-brikon - '?*'"' ]] || fail "the index entry is '$whatis'"

text=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$page" 2>/dev/null | col -b)
for want in "DRAVEX-BRIKON(6)" KEYS "GAME CONTROLLERS" FILES ENVIRONMENT F2 Space Left Right Up Down \
    "d-pad" Start DravexBrikon.res Brikon.dat '$XDG_DATA_HOME/dravex-brikon' \
    '~/.local/share/dravex-brikon' /usr/games/dravex-brikon /usr/lib/games/dravex-brikon/DravexBrikon3 \
    /usr/share/games/dravex-brikon/; do
    [[ "$text" == *"$want"* ]] || fail "the page does not mention $want"
done
[[ "$text" != *@* ]] || fail "the page has a placeholder left: $(grep -o '@[A-Z_]*@' <<<"$text" | head -n 1)"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "the manual page reads well"
