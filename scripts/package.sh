#!/usr/bin/env bash
# Builds the Debian package: installs what is missing (through setup.sh), configures a release
# build installing to /usr with the executables in /usr/games, builds it and runs CPack.
# The package lands in the build directory (default build-package/) as velmora_<version>_<arch>.deb.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${VELMORA_PACKAGE_BUILD:-$here/build-package}
"$here/scripts/setup.sh" --package "$build"
(cd "$build" && cpack -G DEB)
ls "$build"/velmora_*.deb
