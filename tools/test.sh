#!/usr/bin/env bash
# Installs what is needed, builds everything and runs every test through CTest: the normal
# build (build/), the same suite under AddressSanitizer and UndefinedBehaviorSanitizer (preset
# asan, build-asan/), and a short bounded run of each libFuzzer target (preset fuzz,
# build-fuzz/).
#   bash tools/test.sh            all three
#   bash tools/test.sh normal     one of them (normal, asan, fuzz)
set -euo pipefail
cd "$(dirname "$0")/.."
which=${1:-all}
case "$which" in all | normal | asan | fuzz) ;; *) sed -n 2,7p "$0" >&2; exit 2 ;; esac
bash tools/deps.sh
jobs=$(nproc)
if [ "$which" = all ] || [ "$which" = normal ]; then
  cmake --preset default
  cmake --build build
  ctest --test-dir build --output-on-failure -j"$jobs"
fi
if [ "$which" = all ] || [ "$which" = asan ]; then
  cmake --preset asan
  cmake --build build-asan
  ctest --preset asan -j"$jobs"
fi
if [ "$which" = all ] || [ "$which" = fuzz ]; then
  cmake --preset fuzz
  cmake --build --preset fuzz
  ctest --preset fuzz -j"$jobs"
fi
