#!/usr/bin/env bash
# The game's command line without any display: --help and --version print and succeed, a bad
# command line gives one line on standard error and exit status 2, and none of them opens a
# window (with no display and no platform override, opening one would abort).
set -uo pipefail
exe=${1:?path of velmora}
version=${2:?project version}
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
# shellcheck source=cases.sh
source "$(dirname "$0")/cases.sh"
# The cases read the English texts; the language cases below set their own.
export LANG=C.UTF-8
unset LANGUAGE LC_ALL LC_MESSAGES
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT

# arguments | expected status | text expected on stdout | text expected on stderr (cases.sh)
cases=(
  "--help|0|Usage: |"
  "-h|0|Exit status: |"
  "--version|0|velmora $version|"
  "-v|0|velmora $version|"
  "--no-such-option|2||velmora: Unknown option 'no-such-option'."
  "-x|2||velmora: Unknown option 'x'."
  "stray|2||velmora: Unexpected argument 'stray'."
  "-platform|2||velmora: Missing value after '-platform'."
)
run_cases velmora env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 "$exe"
# The help names every option it takes and how the program ends.
env -u DISPLAY "$exe" --help >"$out" 2>&1
for word in --help --version "Exit status: 0" " 2 bad command line" VELMORA_HOME VELMORA_SEED; do
  grep -qF -- "$word" "$out" || fail "--help does not mention '$word'"
done
# The help and the errors speak the desktop's language (Qt's own words too), and English when
# the program has no catalogue for it; no locale need be installed for that.
# LANG | arguments | stream | text expected
languages=(
  "fr_FR.UTF-8|--help|out|Affiche cette aide et quitte."
  "fr_FR.UTF-8|--help|out|Utilisation : "
  "de_DE.UTF-8|--help|out|Zeigt diese Hilfe und beendet sich."
  "es_ES.UTF-8|--help|out|Estado de salida: 0"
  "it_IT.UTF-8|--help|out|Mostra questo aiuto ed esce."
  "de_DE.UTF-8|stray|err|velmora: Unerwartetes Argument"
  "xx_XX.UTF-8|--help|out|Shows this help and exits."
  "pt_BR.UTF-8|--help|out|Usage: "
)
for c in "${languages[@]}"; do
  IFS='|' read -r lang args stream text <<<"$c"
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LANG="$lang" timeout 20 "$exe" $args >"$out" 2>"$err"
  file=$out
  [[ $stream == err ]] && file=$err
  grep -qF -- "$text" "$file" || fail "LANG=$lang velmora $args: lacks '$text': $(head -c 300 "$file")"
done
[[ $failures == 0 ]] && echo "command line: all cases pass"
exit $((failures > 0))
