#!/bin/sh
# Runs two builds of bench_paint (or bench_paint_ratio2) in turn, ROUNDS times each, and prints
# each case's median CPU time over all rounds, as a ratio to the same run's frame copy and to its
# bare repaint, before and after side by side.
#   bench/game/paint_before_after.sh OLD/bench_paint NEW/bench_paint [ROUNDS]
set -eu
old=$1 new=$2 rounds=${3:-3}
filter='BM_Paint/|BM_PaintAfterBoardChange/|BM_PaintAfterRowRemoved/|BM_PaintPaced|BM_FrameCopy|BM_BareRepaint'
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
i=0
while [ "$i" -lt "$rounds" ]; do
    for which in old new; do
        eval bin=\$$which
        "$bin" --benchmark_filter="$filter" --benchmark_repetitions=3 \
            --benchmark_out="$out/$which.$i.json" --benchmark_out_format=json >/dev/null 2>&1
    done
    i=$((i + 1))
done
for which in old new; do
    jq -s '[.[].benchmarks[] | select(.run_type == "iteration")
            | {name: (.run_name | sub("/iterations:[0-9]+"; "")), cpu: .cpu_time}]' \
        "$out/$which".*.json >"$out/$which.all"
done
jq -rn --slurpfile old "$out/old.all" --slurpfile new "$out/new.all" '
  def median: sort | if length == 0 then null else .[(length / 2 | floor)] end;
  def med($runs; $name): [$runs[] | select(.name == $name) | .cpu] | median;
  def r($x; $y): if $x == null or $y == null then "-" else (($x / $y * 100 | round) / 100 | tostring) end;
  "case | block | before us | after us | before x copy | after x copy | before x bare | after x bare",
  (["BM_Paint", "BM_PaintAfterBoardChange", "BM_PaintAfterRowRemoved", "BM_PaintPaced",
    "BM_PaintPacedAfterBoardChange"][] as $case
   | ["8", "16", "24"][] as $b
   | (if ($case | startswith("BM_PaintPaced")) then "BM_BareRepaintPaced" else "BM_BareRepaint" end) as $bare
   | [$case, $b,
      (med($old[0]; "\($case)/\($b)") / 1000 * 10 | round / 10),
      (med($new[0]; "\($case)/\($b)") / 1000 * 10 | round / 10),
      r(med($old[0]; "\($case)/\($b)"); med($old[0]; "BM_FrameCopy/\($b)")),
      r(med($new[0]; "\($case)/\($b)"); med($new[0]; "BM_FrameCopy/\($b)")),
      r(med($old[0]; "\($case)/\($b)"); med($old[0]; "\($bare)/\($b)")),
      r(med($new[0]; "\($case)/\($b)"); med($new[0]; "\($bare)/\($b)"))]
   | map(tostring) | join(" | "))'
