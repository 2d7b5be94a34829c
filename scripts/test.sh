#!/usr/bin/env bash
# Sets up what is missing, then builds and runs every test twice, in the normal build and
# under AddressSanitizer and UndefinedBehaviorSanitizer, runs the static analysis after the
# normal build, and runs each fuzz target for a bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
jobs=$(nproc)
for preset in dev asan fuzz; do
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
