#!/usr/bin/env bash
# CPU of a running game against a bare Qt window (bare_repaint, linking Qt alone) that repaints a
# picture of the control's size at the same rate: a step every 500 ms, and Down held (a step every
# 30 ms, X repeating the key; the bare window is sent the same held key). Blocks 16 and 24, ratios
# 1 and 2 (QT_SCALE_FACTOR), each case game then bare in the same minute, the process's CPU from
# perf's task clock. Needs a display, a window manager, xdotool and perf:
#   xvfb-run -a -s "-screen 0 1280x1024x24" sh -c 'openbox & sleep 1; bench/app/game_vs_bare_cpu.sh build/default/bench/app/bare_repaint build/default/app/DravexBrikon3'
# Give more games (a build before a change and after it) to measure them in turn, case by case.
# SECONDS_AT_500 (10, in spans of 2 s) and DOWN_ROUNDS (4, of 1.5 s each, a new game each, short
# enough that no game ends) set the spans, each figure the median span; ROUNDS (1) repeats the
# whole; BLOCKS and RATIOS choose the cases.
# Sound goes to the machine's device; where there is none the game is silent, as the bare window.
# SDL_AUDIODRIVER=dummy gives a device that wakes at every buffer while open, as a real one does.
set -euo pipefail
usage="usage: game_vs_bare_cpu.sh <bare_repaint> <DravexBrikon3>..."
bare="$(realpath "${1:?$usage}")"
shift
games=()
for g in "$@"; do games+=("$(realpath "$g")"); done
[ "${#games[@]}" -gt 0 ] || { echo "$usage" >&2; exit 2; }
span_s=2
spans=$(("${SECONDS_AT_500:-10}" / span_s))
((spans > 0)) || spans=1
downs="${DOWN_ROUNDS:-4}"
held_s=1.5
rounds="${ROUNDS:-1}"

# CPU nanoseconds of process $1 over $2 seconds: perf's task clock on every thread of it, those
# that start or end within the span included (SDL's audio thread comes and goes with the device,
# the sound's worker with each sound, the timer's worker with each change of speed).
over() {
  perf stat -x, -e task-clock -p "$1" -- sleep "$2" 2>&1 >/dev/null |
    awk -F, '$3 == "task-clock" { printf "%.0f\n", $1 * 1e6; found = 1 } END { if (!found) exit 1 }'
}

activate() { # pid title
  local w
  w="$(timeout 30 xdotool search --sync --pid "$1" --name "$2" | head -n 1)"
  xdotool windowactivate --sync "$w" 2>/dev/null || xdotool windowfocus "$w"
}

# The median of the numbers on stdin. The virtual machines this runs on report no stolen time: now
# and then a span is charged 20-50 ms more to whatever ran (perf's samples in the same span show
# no such work), game or bare window alike, so a sum of spans moves by several times from run to
# run; the median of short spans does not.
median() {
  sort -n | awk '{ v[NR] = $1 }
    END { printf "%.0f\n", NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# A step every 500 ms: CPU ns of $spans spans of $span_s s, the median span.
steady() {
  local pid=$1 i
  for ((i = 0; i < spans; ++i)); do over "$pid" "$span_s"; done | median
}

# Down held for $held_s s after 0.3 s of it, $downs times; the median round's CPU ns. $2: a
# command run before each.
held() {
  local pid=$1 before=$2 i
  for ((i = 0; i < downs; ++i)); do
    $before
    xdotool keydown Down; sleep 0.3
    over "$pid" "$held_s"
    xdotool keyup Down; sleep 0.3
  done | median
}

new_game() { xdotool key F2; sleep 0.5; }
nothing() { :; }

line() { # label game_ns bare_ns seconds
  awk -v l="$1" -v g="$2" -v b="$3" -v s="$4" 'BEGIN {
    printf "  %-22s game %6.2f %% of a core   bare %6.2f %%   ratio %5.2fx\n",
           l, 100 * g / 1e9 / s, 100 * b / 1e9 / s, (b > 0 ? g / b : 0) }'
}

for ((round = 1; round <= rounds; ++round)); do
  for b in ${BLOCKS:-16 24}; do
    for r in ${RATIOS:-1 2}; do
      export QT_SCALE_FACTOR=$r
      gameNs500=(); gameNsDown=()
      for game in "${games[@]}"; do
        work="$(mktemp -d)"
        (cd "$work" && exec "$game") &
        pid=$!
        sleep 3
        activate "$pid" 'Dravex Brikon'
        if [ "$b" = 24 ]; then # Settings, Block size, the third size
          xdotool key alt+s; sleep 0.3; xdotool key b; sleep 0.3; xdotool key Down Down Return
        elif [ "$b" = 8 ]; then
          xdotool key alt+s; sleep 0.3; xdotool key b; sleep 0.3; xdotool key Return
        fi
        sleep 1
        # A first game's first sounds load SDL and open the device once: play one unmeasured,
        # so the figures are a game's steady cost.
        new_game; xdotool keydown Down; sleep 1.5; xdotool keyup Down
        new_game; sleep 0.5
        gameNs500+=("$(steady "$pid")")
        [ -z "${SHOT:-}" ] || import -window root "${SHOT%.png}-$b-$r.png"
        gameNsDown+=("$(held "$pid" new_game)")
        kill "$pid"; wait "$pid" 2>/dev/null || true
        rm -rf "$work"
      done

      w=$(((10 + 4) * b + 6)); h=$((22 * b))
      "$bare" "$w" "$h" 500 & pid=$!
      sleep 2
      bare500=$(steady "$pid")
      kill "$pid"; wait "$pid" 2>/dev/null || true
      "$bare" "$w" "$h" "30" & pid=$!
      sleep 2
      activate "$pid" 'Bare repaint'
      bareDown=$(held "$pid" nothing)
      kill "$pid"; wait "$pid" 2>/dev/null || true

      echo "block $b, ratio $r (round $round)"
      for i in "${!games[@]}"; do
        echo " ${games[$i]}"
        line "a step every 500 ms" "${gameNs500[$i]}" "$bare500" "$span_s"
        line "Down held" "${gameNsDown[$i]}" "$bareDown" "$held_s"
      done
    done
  done
done
