#!/usr/bin/env bash
# Peak memory of the real program as a player starts it: a fresh folder, the start screen, a
# little past the first frame; against the bare Qt window (startup_bare, which links Qt alone)
# and any other builds of the program, started in turn in the same minutes.
#   bench/app/start_screen_memory.sh [runs] [build dir] [other DravexBrikon3 ...]
# Prints each program's median VmHWM, its ratio to the bare window, and in how many starts
# libSDL2 was mapped. Runs on whatever Qt platform the environment names (offscreen by
# default; wrap in xvfb-run for X11, add QT_SCALE_FACTOR=2 for ratio 2).
set -euo pipefail
runs=${1:-5}
build=$(realpath "${2:-build/default}")
shift $(($# < 2 ? $# : 2))
programs=("$build/bench/app/startup_bare" "$build/app/DravexBrikon3")
for other in "$@"; do programs+=("$(realpath "$other")"); done
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
settle=2.5 # seconds after the start; the bare window quits itself 3 s after its first frame
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

one() { # program -> "peak_kib sdl"
  local dir pid peak sdl
  dir=$(mktemp -d "$work/start.XXXX")
  if [[ $1 == */startup_bare ]]; then
    (cd "$dir" && exec "$1" child bare >/dev/null 2>&1) &
  else
    (cd "$dir" && exec "$1" >/dev/null 2>&1) &
  fi
  pid=$!
  sleep "$settle"
  peak=$(awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status" 2>/dev/null || echo 0)
  sdl=$(grep -c libSDL2 "/proc/$pid/maps" 2>/dev/null || true)
  kill -TERM "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  echo "${peak:-0} $((${sdl:-0} > 0 ? 1 : 0))"
}

declare -A peaks sdls
for ((i = 0; i < runs; ++i)); do
  for p in "${!programs[@]}"; do
    read -r peak sdl < <(one "${programs[$p]}")
    peaks[$p]+="$peak "
    sdls[$p]=$((${sdls[$p]:-0} + sdl))
  done
done

median() { tr ' ' '\n' | grep -v '^$' | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
bare=$(echo "${peaks[0]}" | median)
for p in "${!programs[@]}"; do
  m=$(echo "${peaks[$p]}" | median)
  printf '%-60s peak %6s KiB  %.3fx bare  SDL mapped in %d of %d  (%s)\n' "${programs[$p]}" "$m" \
    "$(awk -v a="$m" -v b="$bare" 'BEGIN { print a / b }')" "${sdls[$p]}" "$runs" "${peaks[$p]% }"
done
