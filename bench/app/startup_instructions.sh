#!/usr/bin/env bash
# Instructions from exec to the first painted frame (valgrind's callgrind, which counts them
# exactly whatever else the machine runs): the bare Qt window against the game in English,
# German and Japanese, each started as startup_bare and translated_startup start their children.
#   bench/app/startup_instructions.sh [build dir, default build/default] [game program to compare]
# The second argument, a translated_startup built from other code, is counted beside it.
set -euo pipefail
build=$(realpath "${1:-build/default}")
games=("$build/bench/app/translated_startup")
[ $# -ge 2 ] && games+=("$(realpath "$2")")
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The children call MonotonicNs() first when their first frame is painted: the part before it.
count() { # program args...
  rm -f "$work"/cg.*
  (cd "$work" && valgrind --tool=callgrind --dump-before='MonotonicNs*' \
    --callgrind-out-file="$work/cg.out" "$@" >/dev/null 2>&1)
  awk '/^totals:/ { print $2 }' "$work/cg.out.1"
}

bare=$(count "$build/bench/app/startup_bare" child bare)
printf '%-40s %12s instructions\n' "bare Qt window" "$bare"
for game in "${games[@]}"; do
  for lang in en_US:en_US.UTF-8 de:de_DE.UTF-8 ja:ja_JP.UTF-8; do
    n=$(LANGUAGE=${lang%%:*} LANG=${lang#*:} LC_ALL= count "$game" child)
    printf '%-40s %12s instructions  %.2fx bare\n' "$game ${lang%%:*}" "$n" \
      "$(awk -v a="$n" -v b="$bare" 'BEGIN { print a / b }')"
  done
done
