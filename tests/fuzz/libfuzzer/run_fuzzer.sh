#!/bin/sh
# Runs a libFuzzer target with a seed of its own each run, printed first so that a fault found
# can be run again: DAIMO_FUZZ_SEED=N repeats the run of seed N.
#   run_fuzzer.sh TARGET [LIBFUZZER ARGS ...]
set -eu
target=$1
shift
seed=${DAIMO_FUZZ_SEED:-}
if [ -z "$seed" ]; then
  # libFuzzer takes 0 as "choose one yourself" and would not say which beforehand.
  seed=$(od -An -N4 -tu4 /dev/urandom | tr -d ' ')
  [ "$seed" = 0 ] && seed=1
fi
echo "$(basename "$target"): seed $seed (DAIMO_FUZZ_SEED=$seed repeats this run)"
exec "$target" -seed="$seed" "$@"
