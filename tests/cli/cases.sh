# The case table both command-line tests run, sourced by them (they define fail). Each entry of
# the array `cases` is "arguments|expected status|text expected on stdout|text expected on
# stderr": a case with stdout text writes nothing to stderr, one with stderr text writes nothing
# to stdout and exactly one line to stderr.
# run_cases NAME COMMAND...: runs COMMAND... followed by each case's arguments.
run_cases() {
  local name=$1 c args status stdout_text stderr_text got out err
  shift
  out=$(mktemp) err=$(mktemp)
  for c in "${cases[@]}"; do
    IFS='|' read -r args status stdout_text stderr_text <<<"$c"
    # shellcheck disable=SC2086
    "$@" $args >"$out" 2>"$err"
    got=$?
    [[ $got == "$status" ]] || fail "$name $args: exit status $got, not $status"
    if [[ -n $stdout_text ]]; then
      grep -qF -- "$stdout_text" "$out" || fail "$name $args: stdout lacks '$stdout_text'"
      [[ ! -s $err ]] || fail "$name $args: wrote to stderr: $(head -c 200 "$err")"
    fi
    if [[ -n $stderr_text ]]; then
      [[ ! -s $out ]] || fail "$name $args: wrote to stdout"
      [[ $(wc -l <"$err") == 1 ]] || fail "$name $args: stderr is not one line: $(cat "$err")"
      grep -qF -- "$stderr_text" "$err" || fail "$name $args: stderr lacks '$stderr_text': $(cat "$err")"
    fi
  done
  rm -f "$out" "$err"
}
