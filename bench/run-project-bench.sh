#!/usr/bin/env bash
# Builds the project-file benchmarks (Release, build-bench/), generates a 100,000-entry project and
# compares loading and saving it with reading and copying the same file.
# LUMIKAT_BENCH_DIR keeps the files in that folder instead of a temporary one; LUMIKAT_BENCH_ENTRIES
# sets the number of entries (default 100,000).
set -euo pipefail
cd "$(dirname "$0")/.."

BUILD=build-bench
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLUMIKAT_BUILD_BENCH=ON \
  -DLUMIKAT_BUILD_TESTS=OFF >/dev/null
cmake --build "$BUILD" -j2 --target bench_project_file bench_make_project bench_project_peak >/dev/null

if [[ -n "${LUMIKAT_BENCH_DIR:-}" ]]; then
  WORK=$LUMIKAT_BENCH_DIR
  mkdir -p "$WORK"
else
  WORK=$(mktemp -d)
  trap 'rm -rf "$WORK"' EXIT
fi
FILE=$WORK/projekt.pkat
SAVED=$WORK/projekt.saved.pkat

"$BUILD/bench/bench_make_project" "$FILE" ${LUMIKAT_BENCH_ENTRIES:+"$LUMIKAT_BENCH_ENTRIES"}
SIZE=$(stat -c %s "$FILE")

# Seconds of the fastest of three runs of "$@"; "$CLEANUP" runs untimed after each.
best_of_3() {
  local best=""
  for _ in 1 2 3; do
    local t0 t1
    t0=$(date +%s%N)
    "$@"
    t1=$(date +%s%N)
    ${CLEANUP:-true}
    if [[ -z "$best" || $((t1 - t0)) -lt $best ]]; then best=$((t1 - t0)); fi
  done
  awk -v ns="$best" 'BEGIN { printf "%.3f", ns / 1e9 }'
}
read_once() { cat "$FILE" >/dev/null; }
copy_once() { cp "$FILE" "$WORK/copy.pkat"; }
# Saving flushes the file to the disk before it replaces the old one; this is the copy that does too.
copy_sync_once() { cp "$FILE" "$WORK/copy.pkat" && sync "$WORK/copy.pkat"; }
remove_copy() { rm -f "$WORK/copy.pkat"; }

read_once # warm the page cache
CAT_S=$(best_of_3 read_once)
CP_S=$(CLEANUP=remove_copy best_of_3 copy_once)
CP_SYNC_S=$(CLEANUP=remove_copy best_of_3 copy_sync_once)

LUMIKAT_BENCH_PROJECT=$FILE "$BUILD/bench/bench_project_file" \
  --benchmark_out="$WORK/bench.json" --benchmark_out_format=json
read -r LOAD_S LOAD_CPU_S SAVE_S SAVE_CPU_S < <(python3 - "$WORK/bench.json" <<'PY'
import json, sys
runs = {b["name"].split("/")[0]: b for b in json.load(open(sys.argv[1]))["benchmarks"]}
print(" ".join(f'{runs[n][k] / 1000:.3f}' for n in ("BM_Load", "BM_Save") for k in ("real_time", "cpu_time")))
PY
)
if cmp -s "$FILE" "$SAVED"; then ROUND_TRIP=identical; else ROUND_TRIP=DIFFERENT; fi

PEAK_OUT=$("$BUILD/bench/bench_project_peak" "$FILE")
PEAK=$(sed -n 's/^peak_bytes=//p' <<<"$PEAK_OUT")
RATIO=$(sed -n 's/^ratio=//p' <<<"$PEAK_OUT")

verdict() { if awk "BEGIN { exit !($1) }"; then echo met; else echo MISSED; fi; }
CP_LIMIT=$(awk -v cp="$CP_S" 'BEGIN { printf "%.3f", 1.5 * cp }')
echo
printf 'Project file: %s bytes (%.1f MB), saved copy %s\n\n' "$SIZE" "$(awk -v s="$SIZE" 'BEGIN { print s / 1e6 }')" "$ROUND_TRIP"
printf '%-28s %14s   %-24s %s\n' measure value target result
printf '%-28s %12s s\n' "cat FILE > /dev/null" "$CAT_S"
printf '%-28s %12s s\n' "cp FILE copy" "$CP_S"
printf '%-28s %12s s\n' "cp FILE copy + sync copy" "$CP_SYNC_S"
printf '%-28s %12s s   %-24s %s\n' "Load (ProjectFile::Load)" "$LOAD_S" "< 1 s" "$(verdict "$LOAD_S < 1")"
printf '%-28s %12s s\n' "  of which CPU" "$LOAD_CPU_S"
printf '%-28s %12s s   %-24s %s\n' "Save (ProjectFile::Save)" "$SAVE_S" "<= 1.5 x cp = $CP_LIMIT s" \
  "$(verdict "$SAVE_S <= $CP_LIMIT")"
printf '%-28s %12s s\n' "  of which CPU" "$SAVE_CPU_S"
printf '%-28s %12s     %-24s %s\n' "  the same against cp+sync" "" "<= 1.5 x $CP_SYNC_S s" \
  "$(verdict "$SAVE_S <= 1.5 * $CP_SYNC_S")"
printf '%-28s %12s MB  %-24s %s\n' "Peak memory after load" "$(awk -v p="$PEAK" 'BEGIN { printf "%.1f", p / 1e6 }')" \
  "< 3 x file ($RATIO x)" "$(verdict "$RATIO < 3")"
