#!/usr/bin/env bash
# Reproduces the GP readers' figures in bench/README.md: generates 1,000,000 GP records in each
# form (bench/make_gp_files.py) and times, over the same files, the peers of the speed targets
# (python3-sgp4's sgp4.omm reader with Satrec initialisation over OMM XML and CSV, satellite.js
# 7's json2satrec over JSON.parse), `wc -l`, and quorvel-check once it reads GP data, with the
# peak memory of each run.
#
#   bench/run-gp-bench.sh [RUNS]      (RUNS: timed runs of each fast command, default 5)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$PWD/build/gp-bench
runs=${1:-5}
slowRuns=1  # a peer's run over a million records takes from seconds to minutes
records=1000000

bench/install-missing.sh --node python3-sgp4 time

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUORVEL_BENCH=ON \
  -DQUORVEL_GUI=OFF >/dev/null
cmake --build "$build" --target quorvel-check >/dev/null
check=$build/cli/quorvel-check

# satellite.js from the npm registry, into the build folder; never into the source tree.
satellitejs=$build/node/node_modules/satellite.js/dist/index.js
[[ -f $satellitejs ]] || npm install --silent --prefix "$build/node" satellite.js@7 >/dev/null
export SATELLITE_JS_MODULE=$satellitejs

data=$build/data
[[ -f $data/gp-$records.csv ]] || /usr/bin/python3 bench/make_gp_files.py "$records" "$data"
python=/usr/bin/python3  # Debian's, which sees python3-sgp4

# quorvel-check joins in once it reads the GP forms.
readsGp=false
"$check" --help 2>/dev/null | grep -q -- '--to=' && readsGp=true

commands=(
  # form|name|command|timed runs
  "xml|python3-sgp4 sgp4.omm + Satrec|$python bench/sgp4_omm_read.py FILE|$slowRuns"
  "csv|python3-sgp4 sgp4.omm + Satrec|$python bench/sgp4_omm_read.py FILE|$slowRuns"
  "json|satellite.js 7 JSON.parse + json2satrec|node --max-old-space-size=16384 bench/satjs_json_read.mjs FILE|$slowRuns"
)
for form in xml kvn json csv; do
  $readsGp && commands+=("$form|quorvel-check|$check FILE|$runs")
  commands+=("$form|wc -l|wc -l FILE|$runs")
done

results=$build/gp-bench.tsv
printf 'form\tcommand\tseconds\tcpu_seconds\tpeak_kb\n' >"$results"
for entry in "${commands[@]}"; do
  IFS='|' read -r form name command count <<<"$entry"
  file=$data/gp-$records.$form
  cat "$file" >/dev/null  # each file read once before it is timed, from the page cache
  read -ra argv <<<"${command//FILE/$file}"
  read -r seconds cpuSeconds peak < <(bench/measure-runs.sh "$count" "${argv[@]}")
  printf '%s\t%s\t%s\t%s\t%s\n' "$form" "$name" "$seconds" "$cpuSeconds" "$peak" >>"$results"
  echo "$form  $name: $seconds s, $cpuSeconds s of processor time, $peak KB" >&2
done

# The table for bench/README.md, with quorvel-check's time beside each other's where it ran.
awk -F '\t' -v records="$records" '
  NR > 1 { seconds[$1, $2] = $3; cpu[$1, $2] = $4; peak[$1, $2] = $5; rows[++n] = $1 SUBSEP $2 }
  END {
    printf "| form | command | seconds | processor seconds | peak memory | quorvel-check vs it |\n"
    printf "|---|---|---|---|---|---|\n"
    for (i = 1; i <= n; i++) {
      split(rows[i], key, SUBSEP)
      ours = seconds[key[1], "quorvel-check"]
      ratio = (ours != "" && key[2] != "quorvel-check") ? sprintf("%.1fx %s", \
        key[2] == "wc -l" ? ours / seconds[rows[i]] : seconds[rows[i]] / ours, \
        key[2] == "wc -l" ? "the time" : "faster") : ""
      printf "| %s | %s | %.2f s | %.2f s | %.1f MB | %s |\n", key[1], key[2], seconds[rows[i]], \
        cpu[rows[i]], peak[rows[i]] / 1024, ratio
    }
  }' "$results"
