#!/usr/bin/env bash
# Sets up what is missing, builds Quorvel and quorvel-check incrementally and starts Quorvel.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset dev >/dev/null
cmake --build --preset dev --target quorvel quorvel-check -j"$(nproc)"
exec build/dev/app/quorvel "$@"
