#!/usr/bin/env bash
# What a CI stage's build costs from nothing: configures the preset into a fresh folder
# (build/cost-<preset>), builds what CI builds there without ccache, and prints the CPU seconds
# (user + sys, all compilers and linkers included), the wall time and the critical path's tail:
# the ten slowest steps from ninja's log.
#   bench/ci/build_cost.sh <default|asan|tsan|fuzz> [jobs]
set -euo pipefail
cd "$(dirname "$0")/../.."
preset="${1:?usage: bench/ci/build_cost.sh <preset> [jobs]}"
jobs="${2:-$(nproc)}"
dir="build/cost-$preset"
targets=()
case "$preset" in
  tsan) targets=(--target threaded_tests) ;;
  asan) targets=(--target all fuzzers) ;;
  fuzz) targets=(--target fuzzers) ;;
esac
rm -rf "$dir"
export CCACHE_DISABLE=1
cmake --preset "$preset" -B "$dir" >/dev/null
/usr/bin/time -f "$preset: %U s user, %S s sys, %e s wall" \
  cmake --build "$dir" -j "$jobs" "${targets[@]}" >"$dir/build.log"
awk 'NR > 1 { n++; s += ($2 - $1) / 1000 } END { printf "%d steps, %.0f s summed over steps\n", n, s }' \
  "$dir/.ninja_log"
awk 'NR > 1 { printf "%7.1f s  %s\n", ($2 - $1) / 1000, $4 }' "$dir/.ninja_log" | sort -rn | head -10
