#!/usr/bin/env bash
# Installs the Debian packages the game needs (with --tests also those of the tests), each only
# when it is missing, then configures and builds into the given build directory.
# Usage: scripts/setup.sh [--tests] [--sanitize] [--xvfb] BUILD_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
tests=0
sanitize=0
xvfb=0
while [[ $# -gt 1 ]]; do
  case "$1" in
    --tests) tests=1 ;;
    --sanitize) sanitize=1 ;;
    --xvfb) xvfb=1 ;;
    *) echo "setup.sh: unknown option $1" >&2; exit 2 ;;
  esac
  shift
done
build=${1:?build directory}

packages=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-svg-dev libsdl2-dev fonts-liberation2
          libgl-dev libvulkan-dev)
if [[ $tests == 1 ]]; then
  packages+=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool imagemagick x11-utils
            clang-format git)
fi
[[ $xvfb == 1 ]] && packages+=(xvfb xauth)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [[ ${#missing[@]} -gt 0 ]]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -q
  "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

options=(-G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_TESTS=$([[ $tests == 1 ]] && echo ON || echo OFF))
[[ $sanitize == 1 ]] && options+=(-DVELMORA_SANITIZE=ON)
[[ "${CI:-}" == "true" ]] && options+=(-DVELMORA_WERROR=ON)
cmake -S "$here" -B "$build" "${options[@]}"
cmake --build "$build" -j "$(nproc)"
