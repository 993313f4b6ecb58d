#!/usr/bin/env bash
# CPU the game uses, as a share of one core: sitting idle in its window, then with a game running
# at the first-start speed (a step every 500 ms), no keys pressed. Needs a display and xdotool:
#   xvfb-run -a -s "-screen 0 1280x1024x24" bench/app/cpu_usage.sh build/default/app/DravexBrikon3 [seconds]
set -euo pipefail
program="$(realpath "${1:?usage: cpu_usage.sh <DravexBrikon3> [seconds]}")"
seconds="${2:-10}"
tick="$(getconf CLK_TCK)"

work="$(mktemp -d)"
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
cd "$work" # a first start: no settings, no scores
"$program" &
pid=$!
sleep 3 # started and painted

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
share() { # ticks over seconds, in percent of a core
  awk -v t="$1" -v s="$seconds" -v hz="$tick" 'BEGIN { printf "%.2f %%", 100 * t / hz / s }'
}

before="$(cpu_ticks)"; sleep "$seconds"; idle=$(( $(cpu_ticks) - before ))
echo "idle:         $(share "$idle") of a core over ${seconds} s"

window="$(xdotool search --sync --pid "$pid" --name 'Dravex Brikon' | head -n 1)"
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
xdotool key --window "$window" F2
sleep 1
before="$(cpu_ticks)"; sleep "$seconds"; running=$(( $(cpu_ticks) - before ))
echo "game running: $(share "$running") of a core over ${seconds} s"
