#!/usr/bin/env bash
# Formats all C++ in place; with --check it only reports what is not formatted.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=(-i)
if [[ ${1-} == --check ]]; then
    mode=(--dry-run --Werror)
fi
find . -path ./build -prune -o \( -name '*.h' -o -name '*.cpp' \) -print0 | xargs -0 -n 32 -P "$(nproc)" clang-format "${mode[@]}"
