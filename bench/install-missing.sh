#!/usr/bin/env bash
# Installs, with apt, those of the Debian packages named that are not installed; the benchmark
# scripts' tools and peers. Node.js may come from elsewhere with npm inside it: `--node` asks
# for Debian's nodejs and npm only where there is no node or npm on PATH.
#
#   bench/install-missing.sh [--node] PACKAGE...
set -euo pipefail
missing=()
if [[ ${1:-} == --node ]]; then
  shift
  command -v node >/dev/null || missing+=(nodejs)
  command -v npm >/dev/null || missing+=(npm)
fi
for package in "$@"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
    missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0
sudo_cmd=()
[[ $(id -u) -eq 0 ]] || sudo_cmd=(sudo)
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
