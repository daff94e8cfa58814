#!/usr/bin/env bash
# `make run`: the demo server on a free loopback port, a configuration that
# points at it, and the client in a window (headless with a screenshot where
# there is no display). Arguments are passed on to the client.
#   ACCOUNT=nuevo  the demo world's second account
#   KEEP=1         keep the data folder of the last run (else each run starts fresh)
#   VERBOSE=1      the client's own log lines here rather than in .run/client.log
set -euo pipefail
cd "$(dirname "$0")/.."

bin=build/bin
run=.run
mkdir -p "$run"

# A stored game keeps the language it was played in; a fresh folder lets
# LANG or LANGUAGE choose it.
if [ "${KEEP:-}" != "1" ]; then
  rm -rf "$run/data"
fi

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
  kill -0 "$server" 2>/dev/null || break
  sleep 0.05
done
if [ -z "$url" ]; then
  echo "The fixture server did not start:" >&2
  cat "$run/server.log" >&2
  exit 1
fi
host=${url#http://}
host=${host%%/*}

sed "s|<string>127.0.0.1:8080</string>|<string>$host</string>|" resources/zv_config_vq.plist >"$run/zv_config_vq.plist"

echo "Demo server: $url (requests in $run/server.log)"
if [ "${KEEP:-}" = "1" ]; then
  echo "Data folder: $run/data (kept from the last run)"
else
  echo "Data folder: $run/data (fresh; KEEP=1 keeps it for the next run)"
fi
log="$run/client.log"
if [ "${VERBOSE:-}" = "1" ]; then
  log=""
else
  echo "Client log:  $log (VERBOSE=1 prints it here)"
fi

# The client, its log lines into $log unless VERBOSE=1.
client() {
  if [ -n "$log" ]; then
    "$bin/zarvo" --config "$run/zv_config_vq.plist" --data-dir "$run/data" "$@" 2>"$log"
  else
    "$bin/zarvo" --config "$run/zv_config_vq.plist" --data-dir "$run/data" "$@"
  fi
}

status=0
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "To quit: close the window, or press Ctrl+C here."
  client "$@" || status=$?
else
  shot="$PWD/$run/first-screen.png"
  client --headless --script scripts/first-screen.zvs --screenshot "$shot" "$@" || status=$?
  [ "$status" -eq 0 ] && echo "No display: ran headless, screenshot of the first screen in $shot"
fi
if [ "$status" -ne 0 ]; then
  echo "The client ended with status $status." >&2
  if [ -n "$log" ]; then
    # Status 2 is an option it could not take: the whole of what it said.
    if [ "$status" -eq 2 ]; then cat "$log" >&2; else tail -n 5 "$log" >&2; fi
  fi
fi
exit "$status"
