#!/usr/bin/env bash
# Installs what is needed, builds daimo and its benchmarks (Release) and runs them all:
# start-up, first menu choice, page switches, calculations, daimo-cli runs and peak memory,
# each against its target. Arguments go to daimo-bench (--runs N, --quick).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh --bench
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DDAIMO_BENCH=ON -DDAIMO_TESTS=OFF
cmake --build build-bench
exec ./build-bench/bench/daimo-bench "$@"
