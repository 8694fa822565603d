#!/usr/bin/env bash
# Installs the Debian 12 packages Quillo builds and runs with; does nothing when all are present.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  libsdl2-dev libgl1-mesa-dev libgles-dev libegl-dev libgl1-mesa-dri libegl-mesa0 libglm-dev nlohmann-json3-dev libstb-dev
  libhowardhinnant-date-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  libbullet-dev
  fonts-dejavu-core python3-fonttools
  clang-format clang-tidy
)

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
