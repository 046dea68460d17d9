#!/usr/bin/env bash
# Writes the menu icon in the hicolor sizes from the program's own icon (resources/icon.png,
# 256 x 256), so the desktop shows the same picture as the window:
#   bash packaging/make_icons.sh
# Needs ImageMagick's convert; the results are committed, a build does not run this.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source=$here/../resources/icon.png
mkdir -p "$here/icons/hicolor/256x256/apps"
cp "$source" "$here/icons/hicolor/256x256/apps/daimo.png"
for n in 16 32 48 64 128; do
  out=$here/icons/hicolor/${n}x${n}/apps
  mkdir -p "$out"
  # Lanczos keeps the bars and the stirrup crisp at the small sizes; no date chunks, so the
  # files change only when the picture does.
  convert "$source" -filter Lanczos -resize "${n}x${n}" -strip \
    -define png:exclude-chunks=date,time PNG32:"$out/daimo.png"
done
echo "wrote $here/icons/hicolor/{16,32,48,64,128,256}x*/apps/daimo.png"
