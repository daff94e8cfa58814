#!/usr/bin/env bash
# Runs every libFuzzer target of build/fuzz for SECONDS each, four at a time.
#   scripts/fuzz.sh [SECONDS]          grows build/fuzz/corpus/<target> from fuzz/corpus/<target>
#   scripts/fuzz.sh --smoke [SECONDS]  only the seed corpus, nothing kept (make test)
# A crash leaves its input in build/fuzz/artifacts/ and fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."

smoke=0
if [ "${1:-}" = "--smoke" ]; then
  smoke=1
  shift
fi
seconds="${1:-60}"
bin=build/fuzz/bin
mkdir -p build/fuzz/artifacts build/fuzz/logs

run_one() {
  local target="$1" seconds="$2" smoke="$3"
  local seeds="fuzz/corpus/$target" work="build/fuzz/corpus/$target"
  if [ "$smoke" = 1 ]; then
    work="$(mktemp -d)"
  fi
  mkdir -p "$work"
  local log="build/fuzz/logs/$target.log"
  local status=0
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy LSAN_OPTIONS="suppressions=$PWD/fuzz/lsan.supp" \
    "$bin/fuzz_$target" -max_total_time="$seconds" -print_final_stats=1 -timeout=10 \
    -rss_limit_mb=4096 -artifact_prefix="build/fuzz/artifacts/$target-" \
    "$work" "$seeds" >"$log" 2>&1 || status=$?
  if [ "$smoke" = 1 ]; then
    rm -rf "$work"
  fi
  local runs
  runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)"
  if [ "$status" -ne 0 ]; then
    echo "fuzz_$target: FAILED after ${runs:-?} executions, see $log"
    tail -n 40 "$log"
    return 1
  fi
  echo "fuzz_$target: ${runs:-?} executions in ${seconds} s"
}
export -f run_one
export bin

targets=()
for f in fuzz/*.cpp; do
  targets+=("$(basename "$f" .cpp)")
done
printf '%s\n' "${targets[@]}" | xargs -P 4 -I{} bash -c 'run_one "$@"' _ {} "$seconds" "$smoke"
