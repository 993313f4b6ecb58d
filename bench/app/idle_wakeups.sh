#!/usr/bin/env bash
# CPU time and wake-ups of the real program, all its threads, in each state a player leaves it
# in: the start screen, a game running at the first-start speed (a step every 500 ms), the same
# with Down held, and paused. A wake-up is a switch into a thread (voluntary or not), counted
# over the threads alive at both ends. Needs a display, a window manager and xdotool:
#   xvfb-run -a -s "-screen 0 1280x1024x24" sh -c 'openbox & sleep 1; bench/app/idle_wakeups.sh build/default/app/DravexBrikon3 [seconds]'
# Give more programs to measure them in turn, state by state, in the same minutes.
set -euo pipefail
seconds="${SECONDS_PER_STATE:-30}"
programs=()
for p in "$@"; do programs+=("$(realpath "$p")"); done
[ "${#programs[@]}" -gt 0 ] || { echo "usage: idle_wakeups.sh <program>..." >&2; exit 2; }

# Nanoseconds on a CPU and switches into the process's threads, summed.
sample() {
  local pid=$1 ns=0 sw=0 t a b c
  for t in /proc/"$pid"/task/*; do
    { read -r a _ _ < "$t/schedstat"; } 2>/dev/null || continue # a thread that just ended
    b=$(awk '/^voluntary_ctxt_switches/ { print $2 }' "$t/status" 2>/dev/null) || continue
    c=$(awk '/^nonvoluntary_ctxt_switches/ { print $2 }' "$t/status" 2>/dev/null) || continue
    ns=$((ns + a)); sw=$((sw + b + c))
  done
  echo "$ns $sw"
}

measure() { # label pid [seconds]
  local before after span=${3:-$seconds}
  before=($(sample "$2")); sleep "$span"; after=($(sample "$2"))
  awk -v l="$1" -v n=$((after[0] - before[0])) -v w=$((after[1] - before[1])) -v s="$span" \
    'BEGIN { printf "  %-12s %8.2f ms CPU  %6d wake-ups  over %d s\n", l, n / 1e6, w, s }'
}

for program in "${programs[@]}"; do
  work="$(mktemp -d)"
  (cd "$work" && exec "$program") &
  pid=$!
  sleep 3 # started and painted
  echo "$program"
  window="$(xdotool search --sync --pid "$pid" --name 'Dravex Brikon' | head -n 1)"
  xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
  sleep 1
  measure "start screen" "$pid"
  xdotool key F2; sleep 1
  measure "running" "$pid"
  xdotool key space; sleep 5 # the sound device is let go 3 s after the last sound
  measure "paused" "$pid"
  [ -z "${SHOT:-}" ] || import -window root "$SHOT"
  xdotool key space; sleep 0.5
  xdotool keydown Down; sleep 0.3
  measure "Down held" "$pid" 2 # longer would fill the board and end the game
  xdotool keyup Down
  kill "$pid"; wait "$pid" 2>/dev/null || true
  rm -rf "$work"
done
