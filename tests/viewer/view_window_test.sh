#!/usr/bin/env bash
# Drives the real panelhost window under Xvfb with xdotool, the way a pilot
# would: a click on the HDG knob's right half, a drag of the engine 1 lever,
# a resize, failure key 1, night lighting; then, in a second window where
# nothing moves, checks the screen against a whole paint after a click, a
# resize and a night switch. After each step it asks the viewer for its state
# (F12 writes --dump-state) and takes a screenshot, and checks both: the
# state for the exact texts, strip offsets and variables, the screenshots for
# the pixels of those places having changed (and of an untouched one not).
#
# With --wine it drives PANELHOST (panelhost.exe) under wine, and closes the
# window with Q instead of Esc.
#
# usage: view_window_test.sh [--wine] PANELHOST WORKDIR   (the screenshots stay in WORKDIR)
set -euo pipefail
here=$(dirname "$(realpath "$0")")
test_name=view_window_test
source "$here/window_test.sh" "$@"
start_display
start_viewer

# ---- the knob ----

state_is "HDG window at the start" 360 text_of KORVAP 2
expect_eq "HDG knob strip at the start" "$(field 'element KORVAP 16 ' 9)" "0"
settle
n1_tape_start=$(field 'element VANTOR_MIRDOLA 4 ' 10)
hdg_knob=$(screen_box KORVAP 241 76 33 33)
hdg_window=$(screen_box KORVAP 230 17 49 26)
alt_window=$(screen_box KORVAP 390 18 61 26)
n1_tape=$(screen_box VANTOR_MIRDOLA 205 54 7 103)
shoot start

read -r x y < <(window_point KORVAP $((225 + 33 + 16)) $((76 + 16)))
xdotool mousemove --window "$window" "$x" "$y" click 1
state_is "HDG window after one click" 001 text_of KORVAP 2
state_is "HDG knob strip after one click" 33 field 'element KORVAP 16 ' 9
settle
shoot knob
expect_changed "HDG window" start knob "$hdg_window"
expect_changed "HDG knob" start knob "$hdg_knob"
expect_unchanged "ALT window" start knob "$alt_window"
grep -q '^event 0x10157 HDG knob, right half = 1: 0x6B heading setting 360 -> 1$' state.txt ||
    fail "the readout does not show the HDG event"

# ---- the lever ----

read -r x y < <(window_point TWIN_THROTTLES 31 60)
xdotool mousemove --window "$window" "$x" "$y" mousedown 1
for by in 50 40 30 20 10; do
    read -r x y < <(window_point TWIN_THROTTLES 31 "$by")
    xdotool mousemove --window "$window" "$x" "$y"
    sleep 0.05
done
xdotool mouseup 1
lever_pushed_up() { awk -v v="$(field 'var 0x80 ' 3)" 'BEGIN { exit !(v > 15000) }'; }
n1_tape_risen() { awk -v a="$n1_tape_start" -v b="$(field 'element VANTOR_MIRDOLA 4 ' 10)" 'BEGIN { exit !(b > a + 10) }'; }
state_holds "engine 1 lever above 15000 after the drag" lever_pushed_up
state_holds "engine 1 N1 tape risen by more than 10 pixels" n1_tape_risen
settle
shoot lever
lever=$(field 'var 0x80 ' 3)
n1_tape_now=$(field 'element VANTOR_MIRDOLA 4 ' 10)
echo "  engine 1 lever $lever, N1 tape offset $n1_tape_start -> $n1_tape_now"
expect_changed "N1 tape, engine 1" knob lever "$n1_tape"

# ---- a bigger window: the panel follows, clicks still land on the knob ----

xdotool windowmove --sync "$window" 0 0 windowsize --sync "$window" 1050 750
state_is "scale after the resize" 1.5 field 'fit ' 2
read -r x y < <(window_point KORVAP $((225 + 33 + 16)) $((76 + 16)))
xdotool mousemove --window "$window" "$x" "$y" click 1
state_is "HDG window after a click in the bigger window" 002 text_of KORVAP 2
state_is "HDG knob strip after the second click" 66 field 'element KORVAP 16 ' 9
settle
shoot resized

# ---- failure key 1: the guidance panel's displays go blank ----

xdotool mousemove --window "$window" 5 5 key 1
state_is "failure keys after pressing 1" 1 field 'failures ' 2
settle
shoot failed
expect_changed "HDG window with failure key 1" resized failed "$(screen_box KORVAP 230 17 49 26)"
xdotool key 1
state_is "failure keys after pressing 1 again" none field 'failures ' 2

# ---- night ----

xdotool mousemove --window "$window" 5 5 key n
state_is "night switch" 1 field 'night ' 2
settle
shoot night
expect_changed "the panel at night" resized night "$(screen_box KORVAP 0 0 590 115)"

# ---- closing writes the state once more ----

rm -f state.txt
xdotool key "$close_key"
for _ in $(seq 50); do kill -0 "$viewer" 2>/dev/null || break; sleep 0.1; done
kill -0 "$viewer" 2>/dev/null && fail "the viewer did not close on $close_key"
wait "$viewer" || fail "the viewer exited with status $?"
[ -s state.txt ] || fail "no state written on closing"
expect_eq "HDG window in the state written on closing" "$(text_of KORVAP 2)" 002

# ---- what the window shows, pixel for pixel ----
# A second viewer, left at the model's start, where nothing moves: after a
# knob click (only the changed boxes presented), a resize and a night switch,
# the window on the screen must be exactly the picture a whole paint from
# nothing gives (state.txt.png, written with each state).

start_viewer
state_is "HDG window at the start of the second viewer" 360 text_of KORVAP 2
exact_picture "at the start" start
read -r x y < <(window_point KORVAP $((225 + 33 + 16)) $((76 + 16)))
xdotool mousemove --window "$window" "$x" "$y" click 1
state_is "HDG window after a click in the second viewer" 001 text_of KORVAP 2
exact_picture "after a knob click" knob
xdotool windowmove --sync "$window" 0 0 windowsize --sync "$window" 1050 750
state_is "scale after the second viewer's resize" 1.5 field 'fit ' 2
exact_picture "after a resize" resized
read -r x y < <(window_point KORVAP $((225 + 33 + 16)) $((76 + 16)))
xdotool mousemove --window "$window" "$x" "$y" click 1
state_is "HDG window after a click in the second viewer's bigger window" 002 text_of KORVAP 2
exact_picture "after a knob click at 1.5x (blended, only the changed boxes presented)" knob_resized
xdotool mousemove --window "$window" 5 5 key n
state_is "the second viewer's night switch" 1 field 'night ' 2
exact_picture "after a night switch" night
xdotool key "$close_key"
wait "$viewer" || fail "the second viewer exited with status $?"
echo "view_window_test: passed (screenshots in $work)"
