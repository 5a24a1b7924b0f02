#!/usr/bin/env bash
# Installs what is missing, builds what has changed, and starts Crumb Quest.
#   ./play.sh [--computer] [options of the game; see --help]
set -euo pipefail
checkout=$(cd "$(dirname "$0")" && pwd)

program=crumb-quest
options=()
for option in "$@"; do
    if [[ $option == --computer ]]; then
        program=crumb-quest-computer
    else
        options+=("$option")
    fi
done

(
    cd "$checkout"
    source tools/setup.sh
    install_packages play
    if [[ ! -f build/release/build.ninja ]]; then
        cmake --preset release -DBUILD_TESTING=OFF
    fi
    cmake --build --preset release --parallel "$(build_jobs)" --target assets crumb-quest crumb-quest-computer
) >&2

exec "$checkout/build/release/$program" "${options[@]}"
