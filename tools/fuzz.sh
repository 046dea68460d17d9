#!/usr/bin/env bash
# Long robustness runs (see README "Robustness").
#   bash tools/fuzz.sh sessions [RUNS] [BUILD]  random sessions, RUNS per page (default 100000),
#                                               the pages in parallel, with BUILD's daimo-fuzz
#                                               (default build; build-asan for the sanitized one)
#   bash tools/fuzz.sh libfuzzer [SECONDS] [BUILD]  each libFuzzer target for SECONDS (default
#                                               600) on every core, built with the "fuzz" preset
#                                               in BUILD (default build-fuzz)
# DAIMO_FUZZ_SEED picks the seed (sessions: default 1; libfuzzer: a fresh one each run, printed);
# logs go to out/fuzz/.
set -euo pipefail
cd "$(dirname "$0")/.."
what=${1:-sessions}
seed=${DAIMO_FUZZ_SEED:-1}
mkdir -p out/fuzz
case "$what" in
sessions)
  runs=${2:-100000}
  build=${3:-build}
  if [ ! -f "$build/CMakeCache.txt" ]; then
    preset=default
    [ "$(basename "$build")" = build-asan ] && preset=asan
    cmake --preset "$preset" -B "$build" >/dev/null
  fi
  cmake --build "$build" --target daimo-fuzz daimo-cli
  pages=$("$build/daimo-cli" --list | cut -f1)
  log=out/fuzz/sessions-$(basename "$build")
  mkdir -p "$log"
  start=$(date +%s)
  status=0
  printf '%s\n' $pages | xargs -P "$(nproc)" -I{} sh -c \
    "'$build/daimo-fuzz' --seed $seed --runs $runs {} > '$log/{}.log' 2>&1" || status=$?
  cat "$log"/*.log | grep -E '^(Form|FAULT|  |daimo-fuzz)' || true
  echo "sessions: $(cat "$log"/*.log | grep -c '^Form') pages, $(( $(date +%s) - start )) s, seed $seed"
  exit $status
  ;;
libfuzzer)
  seconds=${2:-600}
  build=$(realpath -m "${3:-build-fuzz}")
  cmake --preset fuzz -B "$build" >/dev/null
  cmake --build "$build" --target fuzz_numbers fuzz_page fuzz_project
  src=$PWD/tests/fuzz/libfuzzer
  status=0
  for t in numbers page project; do
    mkdir -p "$build/corpus/$t"
    # Fork mode: one process per core for SECONDS in all; a crash stops the run and leaves its
    # input in out/fuzz/crash-*.
    # A seed of its own for each target unless DAIMO_FUZZ_SEED names one; printed first.
    (cd out/fuzz && DAIMO_FUZZ_SEED=${DAIMO_FUZZ_SEED:-} sh "$src/run_fuzzer.sh" "$build/fuzz_$t" -fork="$(nproc)" -max_total_time="$seconds" -timeout=20 \
      -rss_limit_mb=4096 -dict="$src/$t.dict" "$build/corpus/$t" "$src/seeds/$t" \
      > "libfuzzer-$t.log" 2>&1) || status=$?
    echo "fuzz_$t: $(head -1 "out/fuzz/libfuzzer-$t.log" | sed 's/^fuzz_[a-z]*: //'), $(grep -E '^#[0-9]+: cov' "out/fuzz/libfuzzer-$t.log" | tail -1)"
    grep -E 'ERROR|crash-|INFO: fuzzed' "out/fuzz/libfuzzer-$t.log" | tail -3 || true
  done
  exit $status
  ;;
*)
  sed -n 2,9p "$0"
  exit 2
  ;;
esac
