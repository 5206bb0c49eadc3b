#!/usr/bin/env bash
# The Debian package CPack builds from this build: its name, section, dependencies (the shared
# libraries found by dpkg-shlibdeps, and the fonts), stripped executables and the data it holds.
set -uo pipefail
build=${1:?build directory}
bindir=${2:?executables folder below the prefix}
version=${3:?project version}
sdl_minimum=${4:?the oldest SDL the game works with}
for tool in cpack dpkg-deb dpkg-shlibdeps file; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
tmp=$(mktemp -d)
manifest="$build/install_manifest.txt"
[[ -f $manifest ]] && cp -p "$manifest" "$tmp/manifest.saved"
restore() {
  if [[ -f $tmp/manifest.saved ]]; then mv -f "$tmp/manifest.saved" "$manifest"; fi
  rm -rf "$tmp"
}
trap restore EXIT

(cd "$build" && cpack -G DEB -B "$tmp/out") >"$tmp/cpack.log" 2>&1 || { cat "$tmp/cpack.log" >&2; exit 1; }
deb="$tmp/out/velmora_${version}_$(dpkg --print-architecture).deb"
[[ -f $deb ]] || { fail "no $(basename "$deb"): $(ls "$tmp/out")"; exit 1; }

field() { dpkg-deb -f "$deb" "$1"; }
[[ $(field Package) == velmora ]] || fail "Package: $(field Package)"
[[ $(field Section) == games ]] || fail "Section: $(field Section)"
[[ $(field Version) == "$version" ]] || fail "Version: $(field Version)"
[[ -n $(field Description) ]] || fail "no Description"
depends=$(field Depends)
for dep in fonts-liberation2 libc6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 libsdl2-2.0-0; do
  [[ ", $depends," == *", $dep"[\ ,]* ]] || fail "Depends lacks $dep: $depends"
done
# SDL is loaded at run time, so no library scan finds it: the dependency names its minimum.
[[ $depends == *"libsdl2-2.0-0 (>= $sdl_minimum)"* ]] || fail "Depends lacks SDL's minimum: $depends"

dpkg-deb -x "$deb" "$tmp/root"
for f in "usr/$bindir/velmora" "usr/$bindir/velmora-sim" usr/share/velmora/VELMO4.WAV \
  usr/share/velmora/help/index.html usr/share/applications/com.example.Velmora.desktop \
  usr/share/metainfo/com.example.Velmora.metainfo.xml usr/share/doc/velmora/copyright \
  usr/share/man/man6/velmora.6.gz usr/share/icons/hicolor/256x256/apps/com.example.Velmora.png; do
  [[ -e $tmp/root/$f ]] || fail "the package lacks /$f"
done
for exe in velmora velmora-sim; do
  file -b "$tmp/root/usr/$bindir/$exe" | grep -q ", stripped" || fail "$exe is not stripped"
done
[[ $failures == 0 ]] && echo "package $(basename "$deb"): all checks pass"
exit $((failures > 0))
