#!/usr/bin/env bash
# Runs clang-tidy (.clang-tidy) over src/ with the build's compile_commands.json; fails on any warning.
set -euo pipefail
build_dir="${1:-build}"
jobs="${2:-$(nproc)}"
root="$(cd "$(dirname "$0")/.." && pwd)"
log="$build_dir/lint.log"
[ -f "$build_dir/compile_commands.json" ] || { echo "lint: no $build_dir/compile_commands.json (build first)" >&2; exit 2; }
status=0
run-clang-tidy -p "$build_dir" -j "$jobs" -quiet "$root/src/.*\.cpp" >"$log" 2>&1 || status=$?
# One line per distinct finding, without colour codes.
findings="$(sed -E 's/\x1b\[[0-9;]*m//g' "$log" | grep -E '^/.*: (warning|error):' | sort -u || true)"
if [ -n "$findings" ]; then
    echo "$findings"
    echo "lint: $(echo "$findings" | wc -l) finding(s); fix them or justify each with NOLINT(check) and a reason" >&2
    exit 1
fi
if [ "$status" -ne 0 ]; then
    sed -E 's/\x1b\[[0-9;]*m//g' "$log" | tail -20 >&2
    echo "lint: clang-tidy failed (see $log)" >&2
    exit 1
fi
echo "lint: clean"
