#!/usr/bin/env bash
# Pictures of every page, after a calculation with the defaults, at the window sizes the layout
# is checked at: 777x636 (first start), 1366x768, 1920x1080, and 777x636 at 200 % scale.
# Usage: tools/screenshots.sh [OUTDIR] (default build/screenshots); needs a built build/daimo.
# Each run's stdout gives every page's least size beside the area it has.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-build/screenshots}
daimo=build/daimo
[[ -x $daimo ]] || cmake --build build --target daimo
export QT_QPA_PLATFORM=offscreen
for size in 777x636 1366x768 1920x1080; do
    echo "== $size"
    "$daimo" --screenshots "$out/$size" --size "$size"
done
echo "== 777x636 at 200 %"
QT_SCALE_FACTOR=2 "$daimo" --screenshots "$out/777x636@2x" --size 777x636
