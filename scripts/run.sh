#!/usr/bin/env bash
# `make run`: the demo server on a free loopback port, a configuration that
# points at it, and the client in a window (headless with a screenshot where
# there is no display).
set -euo pipefail
cd "$(dirname "$0")/.."

bin=build/bin
run=.run
mkdir -p "$run"

# ACCOUNT=nuevo: the new manager who has no squad yet (fixtures/demo/cuentas/nuevo.json).
server_args=(--world fixtures/demo)
if [ -n "${ACCOUNT:-}" ]; then
  server_args+=(--account "$ACCOUNT")
fi
"$bin/zarvo-fixture-server" "${server_args[@]}" >"$run/server.out" 2>"$run/server.log" &
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT

url=""
for _ in $(seq 1 100); do
  url=$(sed -n 's/^Serving \(http:\/\/[^ ]*\)$/\1/p' "$run/server.out" | head -n 1)
  [ -n "$url" ] && break
  sleep 0.05
done
if [ -z "$url" ]; then
  echo "The fixture server did not start; see $run/server.log" >&2
  exit 1
fi
host=${url#http://}
host=${host%%/*}
echo "Demo server: $url"

sed "s|<string>127.0.0.1:8080</string>|<string>$host</string>|" resources/zv_config_vq.plist >"$run/zv_config_vq.plist"

client=("$bin/zarvo" --config "$run/zv_config_vq.plist" --data-dir "$run/data")
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  "${client[@]}" "$@"
else
  shot="$PWD/$run/first-screen.png"
  "${client[@]}" --headless --script scripts/first-screen.zvs --screenshot "$shot" "$@"
  echo "No display: ran headless, screenshot of the first screen in $shot"
fi
