#!/usr/bin/env bash
# Differential run: the same random sessions through daimo-cli --json of a given revision and
# of the work tree, compared byte for byte (standard output, standard error, exit status), in
# both code editions (--edition 2002, then --edition current; EDITIONS="2002" for one).
#   bash tools/diffrun.sh REV [RUNS] [SEED]    RUNS sessions per page (default 5000), SEED 1
# The sessions come from the work tree's daimo-fuzz --sessions; both programs are built without
# the GUI in out/diffrun/. Differences are written to out/diffrun/differences-EDITION.jsonl.
set -euo pipefail
cd "$(dirname "$0")/.."
rev=${1:?usage: bash tools/diffrun.sh REV [RUNS] [SEED]}
runs=${2:-5000}
seed=${3:-1}
out=out/diffrun
mkdir -p "$out"
commit=$(git rev-parse --verify "$rev^{commit}")

old=$out/old-$commit
if [ ! -x "$old/build/daimo-cli" ]; then
  rm -rf "$old" && mkdir -p "$old/src"
  git archive "$commit" | tar -x -C "$old/src"
  cmake -S "$old/src" -B "$old/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DDAIMO_GUI=OFF -DDAIMO_TESTS=OFF >/dev/null
  cmake --build "$old/build" --target daimo-cli >/dev/null
fi

new=$out/new
cmake -S . -B "$new" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDAIMO_GUI=OFF \
  -DDAIMO_TESTS=ON >/dev/null
cmake --build "$new" --target daimo-cli daimo-fuzz >/dev/null

status=0
for edition in ${EDITIONS:-2002 current}; do
  echo "edition $edition:"
  "$new/daimo-fuzz" --seed "$seed" --runs "$runs" --edition "$edition" --sessions all \
    >"$out/sessions-$edition.jsonl" || true
  python3 tools/diffrun.py "$old/build/daimo-cli" "$new/daimo-cli" "$out/sessions-$edition.jsonl" \
    "$out/differences-$edition.jsonl" "$edition" || status=1
done
exit $status
