#!/usr/bin/env bash
# The live panel as a pilot uses it, driven under Xvfb with xdotool and read
# through the state dump: a gauges folder from which nothing loads, a dump
# path that cannot be written (refused at the start; a write that fails later
# leaves the window open), a wheel notch on
# the HDG knob, the simulator's throttle keys, a hand drag against the
# autothrottle, and the strip in a small window and hidden with T.
#
# With --wine it drives PANELHOST (panelhost.exe) under wine, and closes the
# window with Q.
#
# usage: view_pilot_test.sh [--wine] PANELHOST WORKDIR   (the screenshots stay in WORKDIR)
set -euo pipefail
here=$(dirname "$(realpath "$0")")
test_name=view_pilot_test
source "$here/window_test.sh" "$@"
run_host() { "${viewer_runner[@]}" "$panelhost" "$@"; }
# First: wine's session takes the display of its first program.
start_display

# ---- a dump path whose folder is missing: one line and exit 2, no window ----

status=0
run_host view --dump-state "$work/none/state.txt" >out.txt 2>err.txt || status=$?
[ "$status" -eq 2 ] || fail "missing dump folder: exit status $status, expected 2"
[ "$(wc -l <err.txt)" -eq 1 ] && grep -qF "folder $(shown_path "$work/none") does not exist" err.txt ||
    fail "missing dump folder: $(cat err.txt)"

# ---- the recording and the pictures' folder, checked at the start the same way ----

for option in --record --shots; do
    target=$work/none/session.scn
    [ "$option" = --shots ] && target=$work/none
    status=0
    run_host view "$option" "$target" >out.txt 2>err.txt || status=$?
    [ "$status" -eq 2 ] || fail "$option into a missing folder: exit status $status, expected 2"
    [ "$(wc -l <err.txt)" -eq 1 ] && grep -qF -- "$option $target: folder" err.txt ||
        fail "$option into a missing folder: $(cat err.txt)"
done

# ---- a gauges folder from which no gauge loads: one line naming it and exit 1 ----

status=0
run_host view --modules "$work/none" >out.txt 2>err.txt || status=$?
[ "$status" -eq 1 ] || fail "no gauge loaded: exit status $status, expected 1"
[ "$(wc -l <err.txt)" -eq 1 ] && grep -qF "no gauge of the panel could be loaded: gauges folder $work/none not found" err.txt ||
    fail "no gauge loaded: $(cat err.txt)"

# ---- the folder gone after the start: F12 fails, the window stays ----

mkdir gone
run_host view --dump-state gone/state.txt >gone.log 2>&1 &
gone_viewer=$!
session_pids+=("$gone_viewer")
gone_window=$(timeout 20 xdotool search --sync --name '^panelhost view' | head -n 1) || fail "no viewer window appeared"
rmdir gone
xdotool mousemove --window "$gone_window" 5 5 key F12
sleep 1
kill -0 "$gone_viewer" 2>/dev/null || fail "the viewer ended after a failed F12: $(cat gone.log)"
xdotool search --name '^panelhost view' >/dev/null || fail "the window closed after a failed F12"
mkdir gone
xdotool mousemove --window "$gone_window" 5 5 key "$close_key"
wait "$gone_viewer" || fail "the viewer exited with status $? after Esc"
[ -s gone/state.txt ] || fail "no state written on closing once the folder was back"
echo "  a failed F12 left the window open"

# ---- the recording's folder gone by the end: the session kept in the temporary folder ----

mkdir recordings
run_host view --record recordings/session.scn >rec.log 2>&1 &
rec_viewer=$!
session_pids+=("$rec_viewer")
rec_window=$(timeout 20 xdotool search --sync --name '^panelhost view' | head -n 1) || fail "no viewer window appeared"
rmdir recordings
xdotool mousemove --window "$rec_window" 5 5 key "$close_key"
status=0
wait "$rec_viewer" || status=$?
[ "$status" -eq 1 ] || fail "a recording that cannot be written: exit status $status, expected 1: $(cat rec.log)"
fallback=$(tr -d '\r' <rec.log | sed -n 's/.*; the recording was written to \(.*\) instead$/\1/p')
[ -n "$fallback" ] || fail "a recording that cannot be written: no fallback named: $(cat rec.log)"
$wine || grep -q '^# ' "$fallback" || fail "the fallback recording $fallback holds no session"
$wine || rm -f "$fallback"
echo "  a recording that could not be written went to $fallback"

start_viewer

lever() { field "var $1 " 3; }
both_levers() { echo "$(lever 0x80) $(lever 0xA3)"; }

# ---- a wheel notch over the HDG knob's right half: 360 -> 001 ----

state_is "heading at the start" 360 field 'var 0x6B ' 3
read -r x y < <(window_point KORVAP $((225 + 33 + 16)) $((76 + 16)))
xdotool mousemove --window "$window" "$x" "$y" click 4
state_is "heading after a wheel notch up" 1 field 'var 0x6B ' 3

# ---- F4 full thrust, F1 idle: both levers to their ends ----

xdotool mousemove --window "$window" 5 5 key F4
state_is "levers after F4" "16383 16383" both_levers
xdotool key F1
state_is "levers after F1" "0 0" both_levers

# ---- with ATS on, a hand drag of lever 1 to idle holds and drops ATS ----

click_at() { # GAUGE BX BY
    read -r x y < <(window_point "$1" "$2" "$3")
    xdotool mousemove --window "$window" "$x" "$y" click 1
}
click_at KORVAP $((140 + 5)) $((53 + 5)) # AP
state_is "AP engaged" 1 field 'var 0x67 ' 3
click_at KORVAP $((163 + 5)) $((21 + 5)) # ATS
click_at KORVAP $((61 + 5)) $((47 + 5))  # IAS SELECT
state_is "ATS engaged" 1 field 'var 0x7B ' 3
state_is "IAS SELECT engaged" 1 field 'var 0x73 ' 3
autothrottle_pushing() { awk -v v="$(lever 0x80)" 'BEGIN { exit !(v > 500) }'; }
state_holds "the autothrottle pushing the levers up" autothrottle_pushing
read -r x y < <(window_point TWIN_THROTTLES 31 96)
xdotool mousemove --window "$window" "$x" "$y" mousedown 1
for by in 110 130 150 170 190 210; do
    read -r x y < <(window_point TWIN_THROTTLES 31 "$by")
    xdotool mousemove --window "$window" "$x" "$y"
    sleep 0.1
done
xdotool mouseup 1
state_is "ATS after the drag" 0 field 'var 0x7B ' 3
sleep 1.5
dump
[ "$(lever 0x80)" = 0 ] || fail "lever 1 left idle after the drag: $(lever 0x80)"
echo "  lever 1 held at idle, ATS off"

# ---- the strip at 350 x 250 leaves the panel two thirds of the height ----

xdotool windowsize --sync "$window" 350 250
state_is "window size" "350 250" awk '$1 == "window" { print $2, $3; exit }' state.txt
strip=$(field 'strip ' 2)
[ $((250 - strip)) -ge 167 ] || fail "a $strip-pixel strip leaves the panel $((250 - strip)) of 250 rows"
echo "  strip $strip of 250 rows"
import -window "$window" small.png
xdotool mousemove --window "$window" 5 5 key t
state_is "strip hidden with T" 0 field 'strip ' 2
xdotool mousemove --window "$window" 5 5 key t
state_is "strip shown again with T" "$strip" field 'strip ' 2

xdotool mousemove --window "$window" 5 5 key "$close_key"
wait "$viewer" || fail "the viewer exited with status $?"
echo "view_pilot_test: passed (screenshots in $work)"
