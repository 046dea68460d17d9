#!/usr/bin/env bash
# Installs what is needed, builds daimo and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --target daimo
exec ./build/daimo "$@"
