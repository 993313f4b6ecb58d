#!/usr/bin/env bash
# Every include between rooms points down: a file may include its own room's headers and those of
# the rooms listed before its own. A room is a folder of code; the order is given bottom first.
#   layout_test.sh SOURCE_DIR ROOM...
set -uo pipefail
src=$1
shift
declare -A floor
n=0
for room in "$@"; do
  floor[$room]=$n
  n=$((n + 1))
done

# The room of a path: its longest listed folder.
room_of() {
  local dir=${1%/*}
  while [ -n "$dir" ]; do
    [ -n "${floor[$dir]+x}" ] && { echo "$dir"; return; }
    [ "$dir" = "${dir%/*}" ] && break
    dir=${dir%/*}
  done
}

status=0
cd "$src" || exit 1
for room in "$@"; do
  for file in "$room"/*.h "$room"/*.cpp; do
    [ -f "$file" ] || continue
    while IFS= read -r included; do
      [ -f "$included" ] || continue # a system or Qt header
      to=$(room_of "$included")
      [ -n "$to" ] || continue
      if [ "${floor[$to]}" -gt "${floor[$room]}" ]; then
        echo "$file includes $included: $room is below $to" >&2
        status=1
      fi
    done < <(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$file")
  done
done
# A folder of code that the list forgets would escape the check.
while IFS= read -r dir; do
  dir=${dir#./}
  [ -n "${floor[$dir]+x}" ] || { echo "$dir holds code but is not in the list of rooms" >&2; status=1; }
done < <(find common options graphics timing sound scores game replay input app \
           -name '*.cpp' -printf '%h\n' | sort -u)
exit $status
