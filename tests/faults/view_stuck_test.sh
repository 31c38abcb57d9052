#!/usr/bin/env bash
# A gauge whose string callback never returns, in the live panel with no call
# limit: SIGTERM still ends the viewer as closing its window does, the stuck
# call stopped and the gauge named for it in the state dump; the state dump
# and the recording are written.
#
# usage: view_stuck_test.sh [--wine] PANELHOST MODULES_FOLDER WORKDIR
set -euo pipefail
here=$(realpath "$(dirname "$0")/../viewer")
test_name=view_stuck_test
wine_arg=()
if [ "$1" = --wine ]; then wine_arg=(--wine); shift; fi
modules=$(realpath "$2")
source "$here/window_test.sh" "${wine_arg[@]}" "$1" "$3"
$wine && use_wine
cat > panel.cfg <<'CFG'
[Window00]
size_mm=100,100
gauge00=probe_misbehaving!PROBE_MISBEHAVING, 0, 0, 64
CFG
start_display
# The model starts at heading 360, where the probe's window callback spins.
start_viewer panel.cfg --modules "$modules" --call-limit 0 --no-reload --record session.scn
sleep 1
kill -0 "$viewer" 2>/dev/null || fail "the viewer ended before the signal"
kill -TERM "$viewer"
for _ in $(seq 100); do kill -0 "$viewer" 2>/dev/null || break; sleep 0.1; done
kill -0 "$viewer" 2>/dev/null && fail "the viewer is still running 10 s after SIGTERM"
status=0
wait "$viewer" || status=$?
[ "$status" = 0 ] || fail "exit status $status, expected 0"
[ -s state.txt ] || fail "no state dump written"
[ -s session.scn ] || fail "no recording written"
grep -q "^stopped PROBE_MISBEHAVING: .*: element 1's string callback was stopped: SIGTERM" state.txt ||
    fail "the state dump names no stopped callback"
echo "$test_name: passed"
