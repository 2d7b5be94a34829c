#!/usr/bin/env bash
# Sets up what is missing, then builds and runs every test twice, in the normal build and
# under AddressSanitizer and UndefinedBehaviorSanitizer, runs the static analysis after the
# normal build, runs each fuzz target for a bounded time, and builds the core and quorvel-check
# for Windows (mingw-w64) and runs their tests under Wine. The core's and the batch checker's
# tests run a third time built as they ship (-O3), where the compiler vectorises their loops and
# a fault of its own or of ours can hide from the unoptimised builds.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
jobs=$(nproc)
for preset in dev optimised asan fuzz windows; do
  echo "== $preset build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j"$jobs"
  ctest --preset "$preset" -j"$jobs"
  # The static analysis reads the dev build's compile commands and generated files.
  if [[ $preset == dev ]]; then LINT_JOBS=$jobs scripts/lint.sh; fi
done
# The Debian package from the release build, held to Debian's own checks. Only what it holds is
# built: cpack's install would otherwise first build the release tests and benchmarks.
echo "== package"
cmake --preset release -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >/dev/null
cmake --build --preset release -j"$jobs" --target quorvel quorvel-check packaging-files
rm -f build/release/quorvel_*.deb
(cd build/release && cpack -G DEB >/dev/null)
lintian --fail-on error,warning build/release/quorvel_*.deb
