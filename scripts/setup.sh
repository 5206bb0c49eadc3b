#!/usr/bin/env bash
# Installs the Debian packages the game needs (with --tests also those of the tests, with
# --package those of the Debian package), each only when it is missing, then configures and
# builds into the given build directory. Installing needs apt-get, and root or a sudo this user
# may use (without a password, or with one asked once on the terminal): without them it names
# what is missing and the command to run as root, and stops (exit 1).
# Usage: scripts/setup.sh [--tests] [--sanitize] [--xvfb] [--package] BUILD_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
tests=0
sanitize=0
xvfb=0
package=0
while [[ $# -gt 1 ]]; do
  case "$1" in
    --tests) tests=1 ;;
    --sanitize) sanitize=1 ;;
    --xvfb) xvfb=1 ;;
    --package) package=1 ;;
    *) echo "setup.sh: unknown option $1" >&2; exit 2 ;;
  esac
  shift
done
build=${1:?build directory}

# qt6-wayland: the game runs as a native client on a Wayland desktop.
packages=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-svg-dev libsdl2-dev fonts-liberation2
          libgl-dev libvulkan-dev libxcb1-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
          gettext qt6-wayland)
if [[ $tests == 1 ]]; then
  packages+=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool imagemagick x11-utils
            clang-format git desktop-file-utils appstream dpkg-dev file at-spi2-core dbus-daemon
            dbus-bin openbox weston)
fi
[[ $xvfb == 1 ]] && packages+=(xvfb xauth)
[[ $package == 1 ]] && packages+=(dpkg-dev file)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [[ ${#missing[@]} -gt 0 ]]; then
  sudo_cmd=()
  problem=
  if ! command -v apt-get >/dev/null 2>&1; then
    problem="this system has no apt-get"
  elif [[ $(id -u) -ne 0 ]]; then
    if ! command -v sudo >/dev/null 2>&1; then
      problem="not running as root, and sudo is not installed"
    elif sudo -n true 2>/dev/null; then
      sudo_cmd=(sudo)
    elif [[ -t 0 && -t 2 ]]; then
      # sudo asks for the password once here; the installs below run on that.
      echo "setup.sh: installing ${missing[*]} needs root: sudo asks for your password." >&2
      if sudo -v; then
        sudo_cmd=(sudo)
      else
        problem="sudo refused (not allowed for this user, or no password given)"
      fi
    else
      problem="not running as root, and sudo needs a password (no terminal to ask on)"
    fi
  fi
  if [[ -n $problem ]]; then
    {
      echo "setup.sh: missing packages: ${missing[*]}"
      echo "setup.sh: cannot install them: $problem."
      if command -v apt-get >/dev/null 2>&1; then
        echo "Install them as root (su -c '...', or sudo for a user allowed to use it), then run"
        echo "this again:"
        echo "  apt-get update && apt-get install --no-install-recommends ${missing[*]}"
      else
        echo "Install the same dependencies with the system's package manager (README.md, \"Other"
        echo "distributions\"), then build with:"
        echo "  cmake -S . -B build && cmake --build build"
      fi
    } >&2
    exit 1
  fi
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -q
  "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

options=(-G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_TESTS=$([[ $tests == 1 ]] && echo ON || echo OFF))
[[ $sanitize == 1 ]] && options+=(-DVELMORA_SANITIZE=ON)
# The package installs to /usr, its executables in /usr/games as Debian wants for games, and is
# built as Debian builds packages: build type None, so that Debian's flags (dpkg-buildflags:
# optimisation and hardening) are the only ones.
if [[ $package == 1 ]]; then
  export DEB_BUILD_MAINT_OPTIONS=hardening=+all
  options+=(-DCMAKE_BUILD_TYPE=None -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=games
            "-DCMAKE_CXX_FLAGS=$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
            "-DCMAKE_EXE_LINKER_FLAGS=$(dpkg-buildflags --get LDFLAGS)"
            "-DCMAKE_STRIP=$here/packaging/strip.sh")
fi
[[ "${CI:-}" == "true" ]] && options+=(-DVELMORA_WERROR=ON)
cmake -S "$here" -B "$build" "${options[@]}"
cmake --build "$build" -j "${VELMORA_JOBS:-$(nproc)}"
