#!/usr/bin/env bash
# Reproduces the batch checker's figures in bench/README.md: builds quorvel-check optimised,
# generates a catalog of 1,000,000 sets and one of 30,000, and times the default check and
# --fix-checksums against python3-sgp4, tle.js and `wc -l`, in one run on this machine.
#
#   bench/run-batch-bench.sh [RUNS]      (RUNS: timed runs of each fast command, default 10)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=$root/build-batch-bench
runs=${1:-10}
slowRuns=3  # the Python and JavaScript runs take many seconds each

bench/install-missing.sh --node python3-sgp4 time hyperfine libbenchmark-dev

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUORVEL_BENCH=ON \
  -DQUORVEL_GUI=OFF >/dev/null
cmake --build "$build" --target quorvel-check make_catalog >/dev/null
check=$build/cli/quorvel-check

# tle.js from the npm registry, into the build folder; never into the source tree.
tlejs=$build/node/node_modules/tle.js/src/index.js
[[ -f $tlejs ]] || npm install --silent --prefix "$build/node" tle.js@5.0.3 >/dev/null
export TLEJS_MODULE=$tlejs

mkdir -p "$build/data" "$build/results"
declare -A sets=([1m]=1000000 [30k]=30000)
declare -A seeds=([1m]=6 [30k]=30)
for size in 1m 30k; do
  catalog=$build/data/catalog-$size.tle
  [[ -f $catalog ]] || "$build/bench/make_catalog" "${sets[$size]}" "$catalog" "${seeds[$size]}"
done

python=/usr/bin/python3  # Debian's, which sees python3-sgp4

# How a file came into the page cache changes how fast the kernel copies it out: `wc -l` took
# 20 ms or 27 ms on the same catalog. Each catalog is dropped from the cache and read back in
# once, so that every run of this script reads it in the same state.
for size in 1m 30k; do
  catalog=$build/data/catalog-$size.tle
  $python -c "import os, sys
os.posix_fadvise(os.open(sys.argv[1], os.O_RDONLY), 0, 0, os.POSIX_FADV_DONTNEED)" "$catalog"
  cat "$catalog" >/dev/null
done
commands=(
  # name|command|timed runs (slow commands get no warm-up run)
  "quorvel-check|$check FILE|$runs"
  "quorvel-check --strict|$check --strict FILE|$runs"
  "quorvel-check --fix-checksums|$check --fix-checksums FILE|$runs"
  "python3-sgp4|$python bench/sgp4_check.py FILE|$slowRuns"
  "python3-sgp4 fix_checksum|$python bench/sgp4_check.py --fix-checksums FILE|$slowRuns"
  "tle.js|node bench/tlejs_check.mjs FILE|$slowRuns"
  "tle.js computeChecksum|node bench/tlejs_check.mjs --fix-checksums FILE|$slowRuns"
  "wc -l|wc -l FILE|$runs"
)

results=$build/results/batch.tsv
printf 'catalog\tsets\tcommand\tseconds\tcpu_seconds\tpeak_kb\n' >"$results"
for size in 1m 30k; do
  catalog=$build/data/catalog-$size.tle
  for entry in "${commands[@]}"; do
    IFS='|' read -r name command count <<<"$entry"
    command=${command//FILE/$catalog}
    json=$build/results/$size-${name//[^a-z0-9]/_}.json
    # -i: quorvel-check exits 1 when it finds broken sets, as it should here. -N: no shell, whose
    # start-up hyperfine would otherwise take off runs of a millisecond, down to nothing.
    warmup=$([[ $count -eq $slowRuns ]] && echo 0 || echo 1)
    hyperfine --style none -N -i --warmup "$warmup" --runs "$count" --output null \
      --export-json "$json" "$command" >/dev/null
    # Wall time, and the processor time (user and system) that the command itself took: on a
    # shared machine, waiting for a processor stretches the wall time of the longer runs only.
    read -r seconds cpuSeconds < <($python -c "import json, sys
run = json.load(open(sys.argv[1]))['results'][0]
print(run['mean'], run['user'] + run['system'])" "$json")
    /usr/bin/time -f '%M' -o "$build/results/peak" sh -c "exec $command >/dev/null" || true
    peak=$(tail -1 "$build/results/peak")
    printf '%s\t%s\t%s\t%s\t%s\t%s\n' "$size" "${sets[$size]}" "$name" "$seconds" "$cpuSeconds" \
      "$peak" >>"$results"
    echo "$size  $name: $seconds s, $cpuSeconds s of processor time, $peak KB" >&2
  done
done

$python bench/batch_table.py "$results"
