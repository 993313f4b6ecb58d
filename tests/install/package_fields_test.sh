#!/usr/bin/env bash
# package_fields_test.sh CPACK_CONFIG: the Debian package's fields as CPack will write them. The
# package is built only by scripts/package, in a Release tree of its own; its settings are these.
set -euo pipefail
config="$1"
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# field VARIABLE: the value CPack was given (CMake writes each as set(NAME "value")).
field() { sed -n "s/^set($1 \"\(.*\)\")\$/\1/p" "$config"; }

recommends=",$(field CPACK_DEBIAN_PACKAGE_RECOMMENDS | tr -d ' '),"
[[ "$recommends" == *,qt6-wayland,* ]] ||
    fail "the package does not recommend qt6-wayland (Recommends: ${recommends//,/ })"
[ "$(field CPACK_DEBIAN_PACKAGE_SECTION)" = games ] || fail "the package is not in section games"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "the package's fields are as meant"
