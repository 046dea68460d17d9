#!/usr/bin/env bash
# Debian 12 packages for building, testing and running daimo (run as root).
# With --bench also Google Benchmark, for the -DDAIMO_BENCH=ON build (tools/bench.sh).
# With --package also dpkg-shlibdeps and file, which CPack runs for the package's
# dependencies (tools/package.sh).
set -euo pipefail
packages=(build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-svg-dev libgl-dev libgtest-dev nlohmann-json3-dev
  fonts-noto-cjk qt6-translations-l10n clang libclang-rt-14-dev desktop-file-utils
  libcsv-dev libxlsxwriter-dev # daimo-cli --batch: CSV in, spreadsheets out
  poppler-utils unzip) # pdftotext, pdffonts and unzip check the exported books
if [ "${1:-}" = "--bench" ]; then
  packages+=(libbenchmark-dev)
fi
if [ "${1:-}" = "--package" ]; then
  packages+=(dpkg-dev file)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
