#!/usr/bin/env bash
# x11_settings_test.sh PROGRAM: on a real X server (Xvfb) with the system's own fonts, the
# settings file the game writes under Japanese and Chinese is byte for byte the one it writes
# under English. There a generic desktop font means a CJK face with taller lines, which would
# make the menu bar, and so the window and the place stored for it, taller than in English.
set -euo pipefail
program="$(realpath "$1")"
for tool in xvfb-run xdotool; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed (scripts/setup installs it)"; exit 77; }
done
if [ -z "${DRAVEX_IN_XVFB:-}" ]; then
    DRAVEX_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
unset QT_QPA_PLATFORM LC_ALL LC_MESSAGES
# This compares files; the program's leaks are checked where it runs offscreen. In a sanitizer
# build the X libraries' lifetime allocations would end it with a leak report here.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# settings LANGUAGE: the settings file of a first start and close under LANGUAGE, printed as hex.
settings() {
    local dir="$work/$1" game
    mkdir -p "$dir"
    (cd "$dir" && LANGUAGE="$1" LANG="$1.UTF-8" exec "$program" >/dev/null) &
    game=$!
    if ! timeout 30 xdotool search --sync --limit 1 --pid "$game" --name '^Dravex Brikon$' >/dev/null; then
        echo "FAIL: $1: the window did not show" >&2
        kill "$game" 2>/dev/null || true
        return 1
    fi
    sleep 0.5 # shown and placed
    kill -TERM "$game"
    wait "$game" || { echo "FAIL: $1: the game ended with $?" >&2; return 1; }
    od -An -tx1 -v "$dir/DravexBrikon.res"
}

english="$(settings en_US)"
failures=0
for language in ja_JP zh_CN; do
    other="$(settings "$language")"
    if [ "$other" != "$english" ]; then
        echo "FAIL: $language: the settings file differs from English's:" >&2
        diff <(echo "$english" | tr ' ' '\n') <(echo "$other" | tr ' ' '\n') >&2 || true
        failures=$((failures + 1))
    fi
done
[ "$failures" = 0 ] && echo "ok: ja_JP and zh_CN write the settings file of en_US"
exit "$failures"
