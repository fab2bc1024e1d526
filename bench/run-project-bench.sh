#!/usr/bin/env bash
# Builds the project-file benchmarks (Release, build-bench/), generates a 100,000-entry project and a
# crafted one (one camera record of 52 million empty texts), and compares loading, saving, dumping and
# searching with reading and copying the same files.
# LUMIKAT_BENCH_DIR keeps the files in that folder instead of a temporary one; LUMIKAT_BENCH_ENTRIES
# sets the number of entries (default 100,000), LUMIKAT_BENCH_CRAFTED_TEXTS the crafted record's texts;
# LUMIKAT_BENCH_BUILD names another build folder, LUMIKAT_BENCH_NO_BUILD=1 takes its programs as they
# are (to measure an older build: copy its bench/ and src/lumikat-cli into a folder of that layout);
# LUMIKAT_BENCH_REPEAT sets how many runs the best time is taken of (default 3).
set -euo pipefail
cd "$(dirname "$0")/.."

BUILD=${LUMIKAT_BENCH_BUILD:-build-bench}
REPEAT=${LUMIKAT_BENCH_REPEAT:-3}
if [[ -z "${LUMIKAT_BENCH_NO_BUILD:-}" ]]; then
  cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLUMIKAT_BUILD_BENCH=ON \
    -DLUMIKAT_BUILD_TESTS=OFF >/dev/null
  cmake --build "$BUILD" -j2 --target bench_project_file bench_make_project bench_project_peak \
    bench_project_dump bench_search lumikat-cli >/dev/null
fi
CLI=$BUILD/src/lumikat-cli

if [[ -n "${LUMIKAT_BENCH_DIR:-}" ]]; then
  WORK=$LUMIKAT_BENCH_DIR
  mkdir -p "$WORK"
else
  WORK=$(mktemp -d)
  trap 'rm -rf "$WORK"' EXIT
fi
FILE=$WORK/projekt.pkat
SAVED=$WORK/projekt.saved.pkat
CRAFTED=$WORK/crafted.pkat

"$BUILD/bench/bench_make_project" "$FILE" ${LUMIKAT_BENCH_ENTRIES:+"$LUMIKAT_BENCH_ENTRIES"}
"$BUILD/bench/bench_make_project" --crafted "$CRAFTED" ${LUMIKAT_BENCH_CRAFTED_TEXTS:+"$LUMIKAT_BENCH_CRAFTED_TEXTS"}
SIZE=$(stat -c %s "$FILE")
CRAFTED_SIZE=$(stat -c %s "$CRAFTED")

# Seconds of the fastest of $REPEAT runs of "$@"; "$CLEANUP" runs untimed after each.
best_of() {
  local best=""
  for ((run = 0; run < REPEAT; ++run)); do
    local t0 t1
    t0=$(date +%s%N)
    "$@"
    t1=$(date +%s%N)
    ${CLEANUP:-true}
    if [[ -z "$best" || $((t1 - t0)) -lt $best ]]; then best=$((t1 - t0)); fi
  done
  awk -v ns="$best" 'BEGIN { printf "%.3f", ns / 1e9 }'
}
# Peak resident memory in bytes of "$@", its output discarded.
peak_of() {
  /usr/bin/time -f '%M' -o "$WORK/time.txt" "$@" >/dev/null 2>&1
  echo $(($(tail -n 1 "$WORK/time.txt") * 1024))
}
read_once() { cat "$FILE" >/dev/null; }
# Saving flushes the file's data to the disk before it replaces the old one; so does this copy.
copy_sync_once() { cp "$FILE" "$WORK/copy.pkat" && sync -d "$WORK/copy.pkat"; }
remove_copy() { rm -f "$WORK/copy.pkat"; }
cli_resave() { "$CLI" resave "$FILE" "$WORK/cli.pkat"; }
cli_dump() { "$CLI" dump "$FILE" >/dev/null; }
remove_cli_copy() { rm -f "$WORK/cli.pkat"; }

read_once # warm the page cache
CAT_S=$(best_of read_once)
CP_SYNC_S=$(CLEANUP=remove_copy best_of copy_sync_once)

export LUMIKAT_BENCH_PROJECT=$FILE
"$BUILD/bench/bench_project_file" --benchmark_out="$WORK/file.json" --benchmark_out_format=json \
  --benchmark_repetitions="$REPEAT" >/dev/null
"$BUILD/bench/bench_project_dump" --benchmark_out="$WORK/dump.json" --benchmark_out_format=json \
  --benchmark_repetitions="$REPEAT" >/dev/null
"$BUILD/bench/bench_search" --benchmark_filter=BM_Search --benchmark_out="$WORK/search.json" \
  --benchmark_out_format=json --benchmark_repetitions="$REPEAT" >/dev/null
unset LUMIKAT_BENCH_PROJECT
# The best real time of each benchmark, in seconds.
read -r LOAD_S SAVE_S DUMP_S DUMP_SAVE_S SEARCH_S SEARCH_ALL_S < <(python3 - "$WORK" <<'PY'
import json, sys
def best(name, prefix):
    runs = [b for b in json.load(open(f"{sys.argv[1]}/{name}.json"))["benchmarks"]
            if b["name"].startswith(prefix) and b.get("run_type") == "iteration"]
    scale = {"ms": 1e-3, "us": 1e-6, "ns": 1e-9}[runs[0]["time_unit"]]
    return min(r["real_time"] for r in runs) * scale
print(" ".join(f"{v:.3f}" for v in (best("file", "BM_Load"), best("file", "BM_Save"), best("dump", "BM_Dump"),
                                    best("dump", "BM_Save"), best("search", "BM_SearchTypical"),
                                    best("search", "BM_SearchEveryFieldTested"))))
PY
)
if cmp -s "$FILE" "$SAVED"; then ROUND_TRIP=identical; else ROUND_TRIP=DIFFERENT; fi

CLI_RESAVE_S=$(CLEANUP=remove_cli_copy best_of cli_resave)
CLI_DUMP_S=$(best_of cli_dump)

# A load in a fresh process, whose memory all comes new from the system as when a project is opened.
# One untimed run first, as cat gets one: on a virtual machine whose host takes back memory the guest
# has not touched for a while, the first process to touch it again pays for the host's faults.
"$BUILD/bench/bench_project_peak" "$FILE" >/dev/null
PEAK=""
FRESH_LOAD_S=""
for ((run = 0; run < REPEAT; ++run)); do
  PEAK_OUT=$("$BUILD/bench/bench_project_peak" "$FILE")
  PEAK=$(sed -n 's/^peak_bytes=//p' <<<"$PEAK_OUT")
  LOAD_ONCE_S=$(sed -n 's/^load_seconds=//p' <<<"$PEAK_OUT")
  if [[ -z "$FRESH_LOAD_S" ]] || awk "BEGIN { exit !($LOAD_ONCE_S < $FRESH_LOAD_S) }"; then
    FRESH_LOAD_S=$LOAD_ONCE_S
  fi
done
CRAFTED_LOAD_PEAK=$("$BUILD/bench/bench_project_peak" "$CRAFTED" | sed -n 's/^peak_bytes=//p')
CRAFTED_RESAVE_PEAK=$(peak_of "$CLI" resave "$CRAFTED" "$WORK/crafted.saved.pkat")
# Its texts are 8-bit, as older releases wrote them: saving writes them as the writer does, so the
# saved copy must save again to the same bytes.
"$CLI" resave "$WORK/crafted.saved.pkat" "$WORK/crafted.again.pkat"
if cmp -s "$WORK/crafted.saved.pkat" "$WORK/crafted.again.pkat"; then CRAFTED_TRIP=stable; else CRAFTED_TRIP=UNSTABLE; fi
rm -f "$WORK/crafted.saved.pkat" "$WORK/crafted.again.pkat"
CRAFTED_DUMP_PEAK=$(peak_of "$CLI" dump "$CRAFTED")

verdict() { if awk "BEGIN { exit !($1) }"; then echo met; else echo MISSED; fi; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
mb() { awk -v b="$1" 'BEGIN { printf "%.1f", b / 1e6 }'; }
row() { printf '%-34s %10s %-3s %-28s %s\n' "$@"; }

echo
printf 'Project file: %s bytes (%s MB), saved copy %s\n' "$SIZE" "$(mb "$SIZE")" "$ROUND_TRIP"
printf 'Crafted file: %s bytes (%s MB), saved copy saved again %s\n\n' "$CRAFTED_SIZE" "$(mb "$CRAFTED_SIZE")" "$CRAFTED_TRIP"
row measure value "" target result
row "cat FILE > /dev/null" "$CAT_S" s
row "cp FILE copy + fdatasync copy" "$CP_SYNC_S" s
row "Load in a fresh process" "$FRESH_LOAD_S" s "<= 6 x cat ($(ratio "$FRESH_LOAD_S" "$CAT_S") x)" \
  "$(verdict "$FRESH_LOAD_S <= 6 * $CAT_S")"
row "  repeated in one process" "$LOAD_S" s "<= 6 x cat ($(ratio "$LOAD_S" "$CAT_S") x)" \
  "$(verdict "$LOAD_S <= 6 * $CAT_S")"
row "Save of the loaded project" "$SAVE_S" s "<= 2 x durable copy ($(ratio "$SAVE_S" "$CP_SYNC_S") x)" \
  "$(verdict "$SAVE_S <= 2 * $CP_SYNC_S")"
row "Peak memory after load" "$(mb "$PEAK")" MB "<= 1.2 x file ($(ratio "$PEAK" "$SIZE") x)" \
  "$(verdict "$PEAK <= 1.2 * $SIZE")"
row "lumikat-cli resave" "$CLI_RESAVE_S" s
row "lumikat-cli dump > /dev/null" "$CLI_DUMP_S" s "<= 3 x resave ($(ratio "$CLI_DUMP_S" "$CLI_RESAVE_S") x)" \
  "$(verdict "$CLI_DUMP_S <= 3 * $CLI_RESAVE_S")"
row "  in process: dump" "$DUMP_S" s "against save ($(ratio "$DUMP_S" "$DUMP_SAVE_S") x)"
row "Search, typical" "$(awk -v s="$SEARCH_S" 'BEGIN { printf "%.1f", s * 1e3 }')" ms "< 50 ms" \
  "$(verdict "$SEARCH_S < 0.05")"
row "Search, every field tested" "$(awk -v s="$SEARCH_ALL_S" 'BEGIN { printf "%.1f", s * 1e3 }')" ms "< 50 ms" \
  "$(verdict "$SEARCH_ALL_S < 0.05")"
row "Crafted file: peak of load" "$(mb "$CRAFTED_LOAD_PEAK")" MB \
  "<= 4 x file ($(ratio "$CRAFTED_LOAD_PEAK" "$CRAFTED_SIZE") x)" "$(verdict "$CRAFTED_LOAD_PEAK <= 4 * $CRAFTED_SIZE")"
row "Crafted file: peak of resave" "$(mb "$CRAFTED_RESAVE_PEAK")" MB \
  "<= 4 x file ($(ratio "$CRAFTED_RESAVE_PEAK" "$CRAFTED_SIZE") x)" "$(verdict "$CRAFTED_RESAVE_PEAK <= 4 * $CRAFTED_SIZE")"
row "Crafted file: peak of dump" "$(mb "$CRAFTED_DUMP_PEAK")" MB \
  "<= 4 x file ($(ratio "$CRAFTED_DUMP_PEAK" "$CRAFTED_SIZE") x)" "$(verdict "$CRAFTED_DUMP_PEAK <= 4 * $CRAFTED_SIZE")"
