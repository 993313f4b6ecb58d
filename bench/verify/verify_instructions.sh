#!/usr/bin/env bash
# verify_instructions.sh [BUILD] [another DravexBrikon3 ...]: the instructions that the whole
# `DravexBrikon3 --verify FILE` process runs (loading its libraries included) against the
# reference's, counted by callgrind on the ten-minute replay of verify_process. Counts do not
# wander with the machine's load as times do.
set -euo pipefail
build=$(realpath "${1:-build/default}")
shift || true
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
"$build/bench/verify/verify_process" --write "$tmp/ten-minutes.dbr"

count() {
    valgrind --tool=callgrind --callgrind-out-file="$tmp/out" "$@" >/dev/null 2>"$tmp/err" || true
    sed -n 's/.*Collected : \([0-9]*\).*/\1/p' "$tmp/err"
}
reference=$(count "$build/bench/verify/verify_reference" "$tmp/ten-minutes.dbr")
printf '%-40s %12s instructions\n' reference "$reference"
for program in "$build/app/DravexBrikon3" "$@"; do
    n=$(count "$program" --verify "$tmp/ten-minutes.dbr")
    printf '%-40s %12s instructions (%.2fx)\n' "$program" "$n" "$(awk -v n="$n" -v r="$reference" 'BEGIN { print n / r }')"
done
