#!/usr/bin/env bash
# make test: builds the dev preset (sanitizers) and the fuzz targets, runs
# ctest and a short fuzz smoke, and records how long each part took in
# build/test-times.txt (make bench prints it).
set -euo pipefail
cd "$(dirname "$0")/.."

start=$(date +%s)
cmake --preset dev
cmake --build --preset dev
cmake --preset fuzz
cmake --build --preset fuzz --target fuzz_all
built=$(date +%s)
ctest --preset dev
tested=$(date +%s)
# The fuzz targets run a few seconds each on their seed corpus, so a parser
# that regressed fails here too.
scripts/fuzz.sh --smoke 3
end=$(date +%s)

times="when=$(date '+%Y-%m-%d %H:%M')
build=$((built - start))
ctest=$((tested - built))
fuzz=$((end - tested))
total=$((end - start))"
printf '%s\n' "$times" >build/test-times.txt
echo "make test: build $((built - start)) s, ctest $((tested - built)) s, fuzz smoke $((end - tested)) s, total $((end - start)) s"
