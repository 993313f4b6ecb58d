#!/usr/bin/env bash
# stage.sh BUILD_DIR STAGED: installs the built game under STAGED as a package would under /.
set -euo pipefail
build="$1" staged="$2"
rm -rf "$staged"
DESTDIR="$staged" cmake --install "$build" --prefix /usr
