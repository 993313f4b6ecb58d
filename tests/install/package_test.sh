#!/usr/bin/env bash
# package_test.sh DEB LICENSE: the Debian package passes lintian without an error or a warning
# (its infos are shown), and holds what the staged install holds, checked the same way: its
# files, the validators of its desktop entry and metainfo, their translations and the manual page.
# scripts/package runs it on the package it has built.
set -euo pipefail
deb=$(realpath -- "$1") licence=$(realpath -- "$2")
here=$(dirname -- "$(realpath -- "$0")")
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
command -v lintian >/dev/null || {
    echo "FAIL: lintian is not installed (scripts/setup installs it)" >&2
    exit 1
}

echo "== lintian"
lintian --fail-on error,warning --display-info "$deb" || fail "lintian reports errors or warnings"

root="$tmp/root"
dpkg-deb -x "$deb" "$root"
version=$(dpkg-deb -f "$deb" Version)
metainfo=("$root"/usr/share/metainfo/*.metainfo.xml)
[ "${#metainfo[@]}" -eq 1 ] && [ -f "${metainfo[0]}" ] || {
    echo "FAIL: the package holds not one metainfo: ${metainfo[*]}" >&2
    exit 1
}
id=$(basename "${metainfo[0]}" .metainfo.xml)

run() {
    echo "== $*"
    "$@" || fail "$(basename "$2") failed"
}
run bash "$here/installed_files_test.sh" "$root" "$licence" "$id" "${version%-*}"
run sh "$here/validate.sh" desktop-file-validate "$root/usr/share/applications/$id.desktop"
run sh "$here/validate.sh" appstreamcli validate-tree --pedantic --no-net "$root"
run bash "$here/translations_test.sh" "$root" "$id" "$here/../../translations"
run bash "$here/manual_test.sh" "$root"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) of the package failed" >&2
    exit 1
fi
echo "the package passes lintian and holds the game's files"
