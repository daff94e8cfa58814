#!/usr/bin/env bash
# Peak memory of a headless client run from launch past the login screen to the
# home desk against the demo world, as /usr/bin/time -v reports it (the median
# of five runs).
# Usage: bench/peak-memory.sh [BIN_DIR]   (default build/bench/bin)
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${1:-build/bench/bin}
work=$(mktemp -d)
trap 'kill "$server" 2>/dev/null || true; rm -rf "$work"' EXIT

"$bin/zarvo-fixture-server" --world fixtures/demo >"$work/server.out" 2>"$work/server.log" &
server=$!
url=""
for _ in $(seq 1 100); do
  url=$(sed -n 's/^Serving \(http:\/\/[^ ]*\)$/\1/p' "$work/server.out" | head -n 1)
  [ -n "$url" ] && break
  sleep 0.05
done
[ -n "$url" ] || { echo "the fixture server did not start" >&2; exit 1; }
host=${url#http://}
host=${host%%/*}
sed "s|<string>127.0.0.1:8080</string>|<string>$host</string>|" resources/zv_config_vq.plist \
  >"$work/config.plist"

peaks=()
for run in 1 2 3 4 5; do
  rm -rf "$work/data"
  /usr/bin/time -v "$bin/zarvo" --config "$work/config.plist" --data-dir "$work/data" \
    --headless --script bench/to-home.zvs >"$work/client.out" 2>"$work/time.txt" ||
    { cat "$work/client.out" "$work/time.txt" >&2; exit 1; }
  peaks+=("$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/time.txt")")
done
sorted=$(printf '%s\n' "${peaks[@]}" | sort -n | tr '\n' ' ')
median=$(printf '%s\n' "${peaks[@]}" | sort -n | sed -n 3p)
echo "peak memory from launch to the home desk: ${median} KB median (runs: ${sorted% })"
