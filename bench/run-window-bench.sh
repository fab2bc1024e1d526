#!/usr/bin/env bash
# Opens generated projects of 100,000 and 1,000,000 entries in the window through the program's start,
# on two processors as on the target machine, and prints the figures of bench_window_open: first
# paint, "Suchen" dialog, sorted rows listed, "Suchen" pressed to rows, the longest stall of the
# window's thread and the peak memory against the file's size.
# LUMIKAT_BENCH_DIR keeps the projects in that folder (they are big: about 5.4 GB for a million
# entries) instead of a temporary one; LUMIKAT_BENCH_COUNTS overrides the sizes ("100000 1000000");
# LUMIKAT_BENCH_BUILD names the build folder (default build-bench), LUMIKAT_BENCH_NO_BUILD=1 takes it
# as it is; LUMIKAT_BENCH_CPUS the processors (default 0,1).
set -euo pipefail
cd "$(dirname "$0")/.."

BUILD=${LUMIKAT_BENCH_BUILD:-build-bench}
if [[ -z "${LUMIKAT_BENCH_NO_BUILD:-}" ]]; then
  cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLUMIKAT_BUILD_BENCH=ON \
    -DLUMIKAT_BUILD_TESTS=OFF >/dev/null
  cmake --build "$BUILD" -j2 --target bench_make_project bench_window_open >/dev/null
fi
if [[ -n "${LUMIKAT_BENCH_DIR:-}" ]]; then
  WORK=$LUMIKAT_BENCH_DIR
  mkdir -p "$WORK"
else
  WORK=$(mktemp -d)
  trap 'rm -rf "$WORK"' EXIT
fi

for COUNT in ${LUMIKAT_BENCH_COUNTS:-100000 1000000}; do
  FILE=$WORK/fenster-$COUNT.pkat
  [[ -f "$FILE" ]] || "$BUILD/bench/bench_make_project" "$FILE" "$COUNT" >/dev/null
  # One open per process: the peak memory is the open's own.
  LANG=C.UTF-8 LUMIKAT_BENCH_PROJECT=$FILE taskset -c "${LUMIKAT_BENCH_CPUS:-0,1}" \
    "$BUILD/bench/bench_window_open" --benchmark_out="$WORK/fenster-$COUNT.json" \
    --benchmark_out_format=json >/dev/null 2>&1
  python3 - "$WORK/fenster-$COUNT.json" "$COUNT" <<'PY'
import json, sys
run = json.load(open(sys.argv[1]))["benchmarks"][0]
print(f"{int(sys.argv[2]):>9,} entries: first paint {run['first_paint_ms']:.0f} ms, "
      f"\"Suchen\" dialog {run['search_dialog_ms']:.0f} ms, rows {run['rows_ms']:.0f} ms, "
      f"\"Suchen\" to rows {run['suchen_to_rows_ms']:.0f} ms, longest stall {run['longest_stall_ms']:.0f} ms, "
      f"peak {run['peak_mib']:.0f} MiB = {run['peak_per_file']:.2f} x file ({run['file_mib']:.0f} MiB)")
PY
done
