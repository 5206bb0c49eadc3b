#!/usr/bin/env bash
# Prints the include arrows between the source folders (each folder is one layer) and checks
# them against the layer map of CONTRIBUTING.md: a folder includes only the folders below it.
# Exit 1 names every arrow that is not in the map.
set -euo pipefail
cd "$(dirname "$0")/.."

# folder: the folders it may include
declare -A allowed=(
  [platform]=""
  [surface]="platform"
  [engine]="platform"
  [persistence]="platform engine"
  [chart]="platform engine"
  [art]=""
  [drawing]="platform surface engine"
  [windowkit]="platform surface"
  [cardgame]="platform surface engine drawing windowkit art"
  [results]="platform surface engine drawing windowkit cardgame"
  [loadsave]="platform surface engine persistence windowkit"
  [infowindows]="platform surface engine windowkit chart"
  [history]="platform surface engine drawing windowkit cardgame"
  [mainwindow]="platform surface engine persistence chart art drawing windowkit cardgame results loadsave infowindows history"
  [app]="platform engine mainwindow"
  [tools/sim]="platform engine chart tools/sim"
  [tools/bench]="platform engine mainwindow"
  [tools/savebench]="platform engine persistence"
  [tools/artpreview]="art engine"
  [tools/soundgen]=""
  [tools/iconrender]=""
  [tools/artbake]="art"
  [tools/pseudotr]=""
)
order=(platform surface engine persistence chart art drawing windowkit cardgame results loadsave infowindows
       history mainwindow app tools/sim tools/bench tools/savebench tools/artpreview tools/soundgen
       tools/iconrender tools/artbake tools/pseudotr)

status=0
# A folder of sources that the map does not know is an error too: add it to the map.
while read -r folder; do
  [[ -v allowed[$folder] ]] || { echo "not in the layer map: folder $folder" >&2; status=1; }
done < <(find . -path ./tests -prune -o -path ./build -prune -o -path './build-*' -prune \
           -o -path ./.git -prune -o -name '*.cpp' -printf '%h\n' | sed 's|^\./||' \
           | sed -E 's|^(tools/[^/]+)/.*|\1|' | sort -u)
for folder in "${order[@]}"; do
  [[ -d $folder ]] || continue
  # Every include of the form "folder/File.h", reduced to its folder (tools/x/... keeps two parts).
  mapfile -t targets < <(grep -rhoE '^#include "[a-z]+(/[a-z]+)?/[A-Za-z0-9_]+\.h"' "$folder" \
                           | sed -E 's/^#include "//; s|/[A-Za-z0-9_]+\.h"$||' | sort -u)
  arrows=()
  for target in "${targets[@]}"; do
    [[ $target == "$folder" ]] && continue
    arrows+=("$target")
    if [[ " ${allowed[$folder]} " != *" $target "* ]]; then
      echo "not in the layer map: $folder -> $target" >&2
      status=1
    fi
  done
  printf '%-17s -> %s\n' "$folder" "${arrows[*]:-(nothing of ours)}"
done
exit $status
