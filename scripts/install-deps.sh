#!/usr/bin/env bash
# Installs the Debian 12 packages Quillo builds and runs with; does nothing when all are present.
# `--web` (or WEB=1) adds what the WebAssembly build and its checks need (make web, make web-test); `--dev` adds
# the tools for playing the real window by script and reading its screenshots (Xvfb, xdotool, tesseract).
set -euo pipefail

web="${WEB:-}"
dev=""
for arg in "$@"; do
  case "$arg" in
    --web) web=1 ;;
    --dev) dev=1 ;;
    *) echo "usage: $0 [--web] [--dev]" >&2; exit 2 ;;
  esac
done

packages=(
  build-essential cmake pkg-config
  libsdl2-dev libgl1-mesa-dev libgles-dev libegl-dev libgl1-mesa-dri libegl-mesa0 libglm-dev nlohmann-json3-dev libstb-dev
  libhowardhinnant-date-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  libbullet-dev
  fonts-dejavu-core python3-fonttools
  clang-format clang-tidy
)
# The web build: the emscripten toolchain, node to run the headless game and the tests, GoogleTest's sources to
# build them with, chromium for the page, ccache for short rebuilds.
if [ -n "$web" ] && [ "$web" != 0 ]; then
  packages+=(emscripten nodejs node-acorn googletest chromium ccache)
fi
if [ -n "$dev" ]; then
  packages+=(xvfb xdotool tesseract-ocr)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
"${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
"${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
