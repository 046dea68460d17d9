#!/usr/bin/env bash
# Debian 12 packages for building, testing and running daimo (run as root).
# With --bench also Google Benchmark, for the -DDAIMO_BENCH=ON build (tools/bench.sh).
# With --package also dpkg-shlibdeps and file, which CPack runs for the package's
# dependencies (tools/package.sh).
set -euo pipefail
packages=(build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-svg-dev libgl-dev libgtest-dev nlohmann-json3-dev
  fonts-noto-cjk fonts-wqy-microhei qt6-translations-l10n clang libclang-rt-14-dev desktop-file-utils
  libcsv-dev libxlsxwriter-dev # daimo-cli --batch: CSV in, spreadsheets out
  fonts-dejavu-core # the book's faces: 文泉驿 (its own glyph for each character), DejaVu
  poppler-utils unzip # pdftotext, pdffonts and unzip check the exported books
  libreoffice-writer-nogui # opens the ODF book as a reader would, headless
  locales) # de_DE.UTF-8 below: the tests check that numbers ignore a decimal-comma locale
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
# A locale with a decimal comma for those tests (a fresh Debian has none generated).
if ! locale -a 2>/dev/null | grep -qiE '^de_DE\.utf-?8$'; then
  sed -i 's/^# *\(de_DE\.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -qx 'de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' >>/etc/locale.gen
  locale-gen >/dev/null
fi
