#!/usr/bin/env bash
# Installs what is missing, builds everything, and runs every test. It needs no display and no sound card.
# The suite runs under the sanitizers; the long runs and the format check run in the optimised build.
# ThreadSanitizer checks the ads' callbacks, which come from a thread of their own.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh

install_packages play test
for preset in release sanitize threads; do
    cmake --preset "$preset" -DBUILD_TESTING=ON
    cmake --build --preset "$preset" --parallel "$(build_jobs)"
done
for preset in threads release sanitize; do
    ctest --preset "$preset" --parallel "$(nproc)"
done
