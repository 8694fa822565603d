#!/usr/bin/env bash
# Runs the node build of the test suite (build-wasm/quillo_tests.js): everything but the tests
# tests/web/node-filter.txt leaves out, then each time-zone group in a node process of its own with TZ set.
# Prints the counts; fails when a test fails or a run does not finish.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build-wasm}"
suite="$build/quillo_tests.js"
filter_file=tests/web/node-filter.txt
[ -f "$suite" ] || { echo "web-test: $suite is missing (make web)" >&2; exit 1; }

skipped=()
declare -A zone_patterns=()
while read -r kind pattern _; do
  case "$kind" in
    '' | '#'*) continue ;;
    skip) skipped+=("$pattern") ;;
    tz=*) zone_patterns[${kind#tz=}]+="${pattern}:" ;;
    *) echo "web-test: $filter_file: unknown kind '$kind'" >&2; exit 1 ;;
  esac
done <"$filter_file"

excluded=$(IFS=:; echo "${skipped[*]}")
for zone in "${!zone_patterns[@]}"; do excluded+=":${zone_patterns[$zone]%:}"; done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
total_passed=0
# One node process: its gtest summary, its counts added up; a crash, a missing summary or a hang (a test that
# waits for a thread this build does not have) fails the check.
run() {
  local name="$1" log
  log="$work/$(echo "$1" | tr -c "A-Za-z0-9\n" _).log"
  shift
  local rc=0
  (cd "$work" && timeout 900 "$@") >"$log" 2>&1 || rc=$?
  [ "$rc" -eq 124 ] && echo "web-test: $name: no end within 900 s (a test waits for something that never comes)" >&2
  local passed failed
  passed=$(sed -n 's/^\[  PASSED  \] \([0-9]*\) tests\{0,1\}\..*/\1/p' "$log" | tail -1)
  failed=$(sed -n 's/^\[  FAILED  \] \([0-9]*\) tests\{0,1\}, listed below:.*/\1/p' "$log" | tail -1)
  echo "web-test: $name: ${passed:-0} passed, ${failed:-0} failed (exit $rc)"
  total_passed=$((total_passed + ${passed:-0}))
  if [ "$rc" -ne 0 ] || [ -z "$passed" ]; then
    grep -E '^\[  FAILED  \]|Failure|Aborted|RuntimeError' "$log" | head -40 >&2 || tail -20 "$log" >&2
    status=1
  fi
}

run node node "$PWD/$suite" --gtest_brief=1 "--gtest_filter=-$excluded"
for zone in $(printf '%s\n' "${!zone_patterns[@]}" | sort); do
  run "node TZ=$zone" env TZ="$zone" node "$PWD/$suite" --gtest_brief=1 "--gtest_filter=${zone_patterns[$zone]%:}"
done
listed=$(node "$suite" --gtest_list_tests "--gtest_filter=$(IFS=:; echo "${skipped[*]}")" | grep -c '^  ' || true)
echo "web-test: $total_passed passed under node; $listed left out (reasons in $filter_file)"
exit "$status"
