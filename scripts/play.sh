#!/usr/bin/env bash
# Runs the game: in a window when the build has one and a display is there, headless otherwise.
set -euo pipefail
build_dir=${1:-build}
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && "$build_dir/quillo" --has-window >/dev/null 2>&1; then
  exec "$build_dir/quillo"
fi
echo "No window available; playing headless with the automatic player."
exec "$build_dir/quillo" --headless --auto --walls 100
