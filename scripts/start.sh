#!/usr/bin/env bash
# Sets up what is missing, builds incrementally and starts Quorvel.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset dev >/dev/null
cmake --build --preset dev --target quorvel -j"$(nproc)"
exec build/dev/app/quorvel "$@"
