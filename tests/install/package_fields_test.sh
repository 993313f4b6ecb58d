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
# Qt's wayland plugin, a face with Japanese and Chinese glyphs, and Qt's own translations.
for wanted in qt6-wayland fonts-noto-cjk qt6-translations-l10n; do
    [[ "$recommends" == *,$wanted,* ]] ||
        fail "the package does not recommend $wanted (Recommends: ${recommends//,/ })"
done
# Debian wants a name and a mail address: "Name <user@host>".
maintainer=$(field CPACK_DEBIAN_PACKAGE_MAINTAINER)
name_and_address='^[^<>@]*[^<>@ ] <[^<>@ ]+@[^<>@ ]+\.[^<>@ ]+>$'
[[ "$maintainer" =~ $name_and_address ]] ||
    fail "the package's maintainer '$maintainer' is not a name with an address"
[ "$(field CPACK_DEBIAN_PACKAGE_SECTION)" = games ] || fail "the package is not in section games"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "the package's fields are as meant"
