#!/usr/bin/env bash
# Every command that `panelhost --help` lists answers --help, -h and /? with
# its usage line ("usage: panelhost COMMAND ...") on standard output, nothing
# on standard error, and exit status 0, also after an option it does not
# know; so does panelhost --help itself.
#
# usage: help_test.sh [--wine] PANELHOST
set -euo pipefail
runner=()
if [ "$1" = --wine ]; then
    runner=(wine)
    shift
fi
panelhost=$1
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT

fail() { echo "help_test: $*" >&2; exit 1; }

# Runs panelhost with the arguments; what it writes on standard output, less
# the console's CRs, is kept in $out.
ask() {
    local status=0
    out=$("${runner[@]}" "$panelhost" "$@" 2>"$errors") || status=$?
    out=${out//$'\r'/}
    [ "$status" = 0 ] || fail "panelhost $* exited with status $status"
    [ ! -s "$errors" ] || fail "panelhost $* wrote on standard error: $(cat "$errors")"
}

ask --help
[[ $out == "usage: panelhost COMMAND "* ]] || fail "panelhost --help starts: ${out%%$'\n'*}"
# The lines under "commands:", each "  NAME  summary", up to the blank line.
commands=$(sed -n '/^commands:$/,/^$/s/^  \([a-z]\+\) .*/\1/p' <<< "$out")
[ -n "$commands" ] || fail "panelhost --help lists no command: $out"
for command in $commands; do
    for flags in --help -h "/?" "--no-such-option --help"; do
        read -ra words <<< "$flags"
        ask "$command" "${words[@]}"
        [[ $out == "usage: panelhost $command "* ]] || fail "panelhost $command $flags starts: ${out%%$'\n'*}"
    done
done
echo "help of every command: $(echo $commands)"
