#!/usr/bin/env bash
# Runs clang-tidy over the given sources, or over all that the optimised build compiles. Run ./test.sh first.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/setup.sh

install_packages tidy
run-clang-tidy -p build/release -quiet -j "$(build_jobs)" "$@"
