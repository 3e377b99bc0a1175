#!/usr/bin/env bash
# Builds Corvale and starts it in place (build/bin). With no camera connected the simulated one is used.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVALE_TESTS=OFF -DCORVALE_BENCH=OFF >/dev/null
cmake --build build --target Corvale
if [ -z "${CORVALE_SIM+x}" ]; then
    export CORVALE_SIM="$PWD/sim/scenarios/default.json"
fi
exec build/bin/Corvale "$@"
