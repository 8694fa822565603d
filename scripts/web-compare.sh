#!/usr/bin/env bash
# Runs the headless game natively and under node with the same arguments, each in a fresh data directory, and
# compares what they print and write byte for byte: standard output, data.dat, preferences.json and
# analytics.jsonl. Once at a fixed moment in UTC and once after 2038 in a zone with an offset. The wall-clock
# time each run reports on standard error gives the speed ratio.
set -euo pipefail
cd "$(dirname "$0")/.."
native="${1:-build/quillo}"
web="${2:-build-wasm/quillo-headless.js}"
for f in "$native" "$web"; do [ -f "$f" ] || { echo "web-compare: $f is missing" >&2; exit 1; }; done
native=$(realpath "$native")
web=$(realpath "$web")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
args=(--headless --auto --walls 300 --runs 3 --seed 7 --trace)
status=0

# The seconds the run reports ("simulated ... in 1.234 s").
seconds() { sed -n 's/.* in \([0-9.]*\) s$/\1/p' "$1" | tail -1; }

compare() {
  local name="$1" zone="$2" now="$3"
  local dir
  for side in native node; do
    dir="$work/$name-$side"
    mkdir -p "$dir/data"
    local command=("$native")
    [ "$side" = node ] && command=(node "$web")
    if ! (cd "$dir" && TZ="$zone" "${command[@]}" "${args[@]}" --now "$now" --data-dir "$dir/data" >stdout.txt 2>err.txt);
    then
      echo "web-compare: $name: the $side run failed:" >&2
      tail -5 "$dir/err.txt" >&2
      status=1
      return
    fi
  done
  local a="$work/$name-native" b="$work/$name-node" same=1
  for file in stdout.txt data/data.dat data/preferences.json data/analytics.jsonl; do
    if [ ! -f "$a/$file" ] || [ ! -f "$b/$file" ]; then
      echo "web-compare: $name: $file was not written by both" >&2
      same=0
    elif ! cmp -s "$a/$file" "$b/$file"; then
      echo "web-compare: $name: $file differs:" >&2
      diff "$a/$file" "$b/$file" | head -10 >&2 || true
      same=0
    fi
  done
  local tn tw
  tn=$(seconds "$a/err.txt")
  tw=$(seconds "$b/err.txt")
  if [ "$same" = 1 ]; then
    echo "web-compare: $name (TZ=$zone, --now $now): identical; native ${tn} s, node ${tw} s"
  else
    status=1
  fi
}

compare utc UTC 2026-12-25T10:00:00Z
compare after-2038 Asia/Kolkata 2040-06-01T12:00:00Z
exit "$status"
