#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR with the prefix /usr and checks the tree: exactly
# the files the program needs, in their places and valid (icons at their sizes, desktop entry
# and metainfo, man pages); the installed game answers --version; the data lookup, run from the
# installed bin/, finds the installed sounds and manual; and the uninstall removes it all again.
set -uo pipefail
build=${1:?build directory}
source_dir=${2:?source directory}
probe=${3:?path of the installed-data test}
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

tmp=$(mktemp -d)
manifest="$build/install_manifest.txt"
# cmake --install rewrites the build's manifest; keep the one of the user's own install.
[[ -f $manifest ]] && cp -p "$manifest" "$tmp/manifest.saved"
restore() {
  if [[ -f $tmp/manifest.saved ]]; then mv -f "$tmp/manifest.saved" "$manifest"; else rm -f "$manifest"; fi
  rm -rf "$tmp"
}
trap restore EXIT
root="$tmp/root"
DESTDIR="$root" cmake --install "$build" --prefix /usr >"$tmp/install.log" 2>&1 ||
  { cat "$tmp/install.log" >&2; fail "cmake --install failed"; exit 1; }
cp "$manifest" "$tmp/manifest.test"

# Every file of the installed tree, and nothing else.
expected=(
  usr/bin/velmora usr/bin/velmora-sim
  usr/share/applications/com.example.Velmora.desktop
  usr/share/metainfo/com.example.Velmora.metainfo.xml
  usr/share/icons/hicolor/scalable/apps/com.example.Velmora.svg
  usr/share/man/man6/velmora.6.gz usr/share/man/man6/velmora-sim.6.gz
  usr/share/doc/velmora/copyright usr/share/doc/velmora/changelog.gz
)
sizes=(16 22 24 32 48 64 128 256)
for s in "${sizes[@]}"; do expected+=("usr/share/icons/hicolor/${s}x${s}/apps/com.example.Velmora.png"); done
for w in VELMO0 VELMO1 VELMO2 VELMO3 VELMO4 VELMOA VELMOB VELMOC; do expected+=("usr/share/velmora/$w.WAV"); done
while IFS= read -r f; do expected+=("usr/share/velmora/help/$f"); done \
  < <(cd "$source_dir/assets/help" && find . -type f | sed 's|^\./||')
expected+=(usr/share/velmora/help/payback.html)  # worked out at build time
diff <(printf '%s\n' "${expected[@]}" | sort) <(cd "$root" && find . -type f -o -type l | sed 's|^\./||' | sort) \
  >"$tmp/diff" || { fail "installed files differ from the expected list (< missing, > extra):"; cat "$tmp/diff" >&2; }

for exe in velmora velmora-sim; do
  [[ -x $root/usr/bin/$exe ]] || fail "usr/bin/$exe is not executable"
done
for s in "${sizes[@]}"; do
  png="$root/usr/share/icons/hicolor/${s}x${s}/apps/com.example.Velmora.png"
  file -b "$png" | grep -q "PNG image data, $s x $s, 8-bit/color RGBA" || fail "icon $s: $(file -b "$png")"
done
for page in velmora velmora-sim; do
  gzip -t "$root/usr/share/man/man6/$page.6.gz" || fail "$page.6.gz is not gzip"
  if command -v man >/dev/null; then
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$root/usr/share/man/man6/$page.6.gz" 2>&1 >/dev/null)
    [[ -z $warnings ]] || fail "$page.6: $warnings"
  fi
done
grep -q "^Exec=velmora$" "$root/usr/share/applications/com.example.Velmora.desktop" || fail "desktop Exec"
# The entry and the metainfo speak the four languages of packaging/po.
for lang in de fr es it; do
  grep -q "^Comment\[$lang\]=" "$root/usr/share/applications/com.example.Velmora.desktop" ||
    fail "desktop entry has no Comment[$lang]"
  grep -q "<summary xml:lang=\"$lang\">" "$root/usr/share/metainfo/com.example.Velmora.metainfo.xml" ||
    fail "metainfo has no $lang summary"
done
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$root/usr/share/applications/com.example.Velmora.desktop" || fail "desktop entry"
fi
if command -v appstreamcli >/dev/null; then
  # The metainfo together with the desktop entry and icons it points to.
  appstreamcli validate-tree --pedantic --no-net "$root/usr" >"$tmp/as.log" 2>&1 ||
    { cat "$tmp/as.log" >&2; fail "appstreamcli validate-tree"; }
fi

version=$(env -u DISPLAY -u WAYLAND_DISPLAY "$root/usr/bin/velmora" --version 2>&1)
[[ $version == "velmora "* ]] || fail "installed velmora --version: $version"

# The lookup from the installed bin/: beside the program is nothing, ../share/velmora is the data.
cp "$probe" "$root/usr/bin/"
env -u VELMORA_PROGRAM_DIR XDG_DATA_HOME="$tmp/nodata" XDG_DATA_DIRS="$tmp/nodata" \
  VELMORA_EXPECT_DATA="$root/usr/share/velmora" QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy \
  "$root/usr/bin/$(basename "$probe")" || fail "the installed program does not find its data"
rm -f "$root/usr/bin/$(basename "$probe")"

# The uninstall target's script removes every installed file and the game's own folders.
DESTDIR="$root" cmake -DMANIFEST="$tmp/manifest.test" -P "$source_dir/cmake/Uninstall.cmake" >/dev/null ||
  fail "uninstall failed"
left=$(cd "$root" && find . -type f -o -type l)
[[ -z $left ]] || fail "uninstall left: $left"
for d in usr/share/velmora usr/share/doc/velmora; do
  [[ ! -e $root/$d ]] || fail "uninstall left the folder $d"
done

[[ $failures == 0 ]] && echo "installed tree: all checks pass"
exit $((failures > 0))
