#!/usr/bin/env bash
# What the libraries a program links cost before its first line runs, against a reference:
#   bench/app/library_cost.sh build/default/app/DravexBrikon3 build/default/bench/app/startup_bare [runs]
# - the libraries the program maps and the reference does not;
# - exec to main and resident memory at main: an empty main linked against exactly the libraries
#   each program names (its NEEDED entries), started `runs` times each (default 100), alternating,
#   CPU time from perf stat (loading, relocating and the libraries' constructors);
# - the resident KiB of those extra libraries in the running program, 2 s after its start
#   (offscreen, in a fresh folder).
# Needs g++, perf and objdump.
set -euo pipefail
program="$(realpath "${1:?usage: library_cost.sh <program> <reference> [runs]}")"
reference="$(realpath "${2:?usage: library_cost.sh <program> <reference> [runs]}")"
runs="${3:-100}"

work="$(mktemp -d)"
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT

mapped() { ldd "$1" | awk '$1 ~ /\.so/ { print $1 }' | sort -u; }
mapped "$program" >"$work/program.libs"
mapped "$reference" >"$work/reference.libs"
comm -23 "$work/program.libs" "$work/reference.libs" >"$work/extra.libs"
# The files behind those names, as the running program's maps show them.
ldd "$program" | awk '$3 ~ /^\// { print $1, $3 }' | while read -r name path; do
  if grep -qxF "$name" "$work/extra.libs"; then realpath "$path"; fi
done >"$work/extra.files"
echo "libraries only the program maps: $(wc -l <"$work/extra.libs") of $(wc -l <"$work/program.libs")"
tr '\n' ' ' <"$work/extra.libs"
echo

cat >"$work/probe.cpp" <<'EOF'
#include <cstdio>
#include <cstring>
int main(int argc, char **) {
    if (argc < 2)
        return 0;
    FILE *status = std::fopen("/proc/self/status", "r");
    char line[256];
    while (status != nullptr && std::fgets(line, sizeof line, status) != nullptr)
        if (std::strncmp(line, "VmRSS:", 6) == 0)
            std::fputs(line + 6, stdout);
    return 0;
}
EOF
probe() { # $1 the program whose libraries to link, $2 the probe's name
  local libs
  libs="$(objdump -p "$1" | awk '$1 == "NEEDED" && $2 !~ /^(libc|libm|libgcc_s|libstdc\+\+|ld-linux)/ { printf " -l:%s", $2 }')"
  # shellcheck disable=SC2086 # one word per library
  g++ -O2 "$work/probe.cpp" -o "$work/$2" -Wl,--no-as-needed $libs
}
probe "$program" program
probe "$reference" reference

cpu_ms() { perf stat -x, -e task-clock "$1" 2>&1 >/dev/null | awk -F, '/task-clock/ { print $1 }'; }
for ((i = 0; i < runs; ++i)); do
  cpu_ms "$work/reference" >>"$work/reference.ms"
  cpu_ms "$work/program" >>"$work/program.ms"
done
median() { sort -g "$1" | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
ref_ms="$(median "$work/reference.ms")"
prog_ms="$(median "$work/program.ms")"
ref_kib="$("$work/reference" rss | awk '{ print $1 }')"
prog_kib="$("$work/program" rss | awk '{ print $1 }')"
awk -v r="$ref_ms" -v p="$prog_ms" -v rk="$ref_kib" -v pk="$prog_kib" -v n="$runs" 'BEGIN {
  printf "exec to main, CPU, median of %d: program %.2f ms, reference %.2f ms (+%.2f ms, %.2fx)\n", n, p, r, p - r, p / r
  printf "resident at main: program %d KiB, reference %d KiB (+%d KiB)\n", pk, rk, pk - rk }'

# The running program's pages of the libraries only it maps.
mkdir "$work/home"
(cd "$work/home" && QT_QPA_PLATFORM=offscreen exec "$program" >/dev/null 2>&1) &
pid=$!
sleep 2
awk -v list="$work/extra.files" '
  BEGIN { while ((getline name < list) > 0) extra[name] = 1 }
  /^[0-9a-f]+-[0-9a-f]+ / { lib = ($6 in extra) }
  /^Rss:/ && lib { kib += $2 }
  END { printf "resident in the running program, libraries only it maps: %d KiB\n", kib }' \
  "/proc/$pid/smaps"
