#!/usr/bin/env bash
# Runs a command RUNS times, its output thrown away, and prints the median wall seconds, the
# processor seconds (user and system) of that median run and the largest peak memory in KB,
# from GNU time. A command that exits non-zero still counts: a checker exits 1 on a fault.
#
#   bench/measure-runs.sh RUNS COMMAND [ARGUMENT...]
set -euo pipefail
runs=$1
shift
times=$(mktemp)
trap 'rm -f "$times" "$times.run"' EXIT
for ((i = 0; i < runs; i++)); do
  /usr/bin/time -f '%e %U %S %M' -o "$times.run" "$@" >/dev/null || true
  tail -n 1 "$times.run" >>"$times"
done
sort -n "$times" | awk -v runs="$runs" '
  { wall[NR] = $1; cpu[NR] = $2 + $3; if ($4 > peak) peak = $4 }
  END { middle = int((runs + 1) / 2); printf "%s %.2f %d\n", wall[middle], cpu[middle], peak }'
