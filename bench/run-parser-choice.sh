#!/usr/bin/env bash
# Reproduces the parser figures in bench/README.md: builds parser_choice optimised, generates
# 1,000,000 GP records as OMM XML and JSON (bench/make_gp_files.py), and times each candidate
# parser over them, with its peak memory, beside `wc -l` over the same file.
#
#   bench/run-parser-choice.sh [RUNS]      (RUNS: timed runs of each, default 3; the median shows)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$PWD/build/gp-bench
runs=${1:-3}
records=1000000

# The candidates beside the chosen two, and GNU time for the peak memory.
bench/install-missing.sh libpugixml-dev libsimdjson-dev nlohmann-json3-dev time

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUORVEL_BENCH=ON \
  -DQUORVEL_GUI=OFF >/dev/null
cmake --build "$build" --target parser_choice >/dev/null

data=$build/data
[[ -f $data/gp-$records.json ]] || /usr/bin/python3 bench/make_gp_files.py "$records" "$data"

printf '| parser | file | seconds (median of %s) | processor seconds | peak memory |\n' "$runs"
printf '|---|---|---|---|---|\n'
for entry in expat:xml pugixml:xml wc:xml rapidjson:json simdjson:json nlohmann:json wc:json; do
  name=${entry%%:*}
  file=$data/gp-$records.${entry##*:}
  if [[ $name == wc ]]; then
    command=(wc -l "$file")
    name='`wc -l`'
  else
    command=("$build/bench/parser_choice" "$name" "$file")
  fi
  read -r seconds cpuSeconds peak < <(bench/measure-runs.sh "$runs" "${command[@]}")
  awk -v name="$name" -v file="${file##*/}" -v size="$(stat -c %s "$file")" -v s="$seconds" \
    -v cpu="$cpuSeconds" -v peak="$peak" 'BEGIN {
      printf "| %s | %s (%d MB) | %.2f s | %.2f s | %.1f MB |\n", name, file, size / 1e6, s, cpu,
             peak / 1024 }'
done
