#!/usr/bin/env bash
# Builds the Debian package into out/package/ (a Release build without tests, in
# build-package/) and prints its name:
#   bash tools/package.sh
# Install it with `apt-get install ./out/package/daimo_VERSION_ARCH.deb`, remove it with
# `apt-get remove daimo`.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh --package
cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=Release -DDAIMO_TESTS=OFF
cmake --build build-package
rm -f out/package/daimo_*.deb
cpack --config build-package/CPackConfig.cmake -G DEB -B out/package
ls out/package/daimo_*.deb
