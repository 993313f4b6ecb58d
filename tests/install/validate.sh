#!/bin/sh
# validate.sh TOOL ARGS...: runs a validator and fails on anything it reports, down to a hint or a
# pedantic note; skips (exit 77) when the tool is not installed.
if ! command -v "$1" >/dev/null 2>&1; then
    echo "skipped: $1 is not installed (scripts/setup installs it)"
    exit 77
fi
status=0
out=$("$@" 2>&1) || status=$?
printf '%s\n' "$out"
[ "$status" -eq 0 ] || exit 1
# appstreamcli closes with this line when it has nothing to say; every finding is a line of its own.
if printf '%s\n' "$out" | grep -v '^.* Validation was successful\.$' | grep -q .; then
    echo "FAIL: $1 reported findings"
    exit 1
fi
