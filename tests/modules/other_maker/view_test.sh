#!/usr/bin/env bash
# The other maker's heading box live in panelhost.exe view under wine and
# Xvfb, on a panel of its own: a click on the knob's right half sends the
# heading event, the aircraft model answers it, and the text goes from 360
# to 001 while the knob strip moves one frame; Q closes the window.
#
# usage: view_test.sh PANELHOST.EXE TEST_MODULES WORKDIR   (the screenshots stay in WORKDIR)
set -euo pipefail
here=$(realpath "$(dirname "$0")/../../viewer") # the window tests' helpers
modules=$(realpath "$2")
test_name=heading_box_view_test
source "$here/window_test.sh" --wine "$1" "$3"

cat >panel.cfg <<'PANEL'
[Window Titles]
Window00=Heading box

[Window00]
size_mm=192,144
gauge00=heading_box!HEADING_BOX, 0, 0, 192
PANEL

start_display
start_viewer panel.cfg --modules "Z:$modules"
state_is "heading text at the start" 360 text_of HEADING_BOX 1
settle
shoot start
read -r x y < <(window_point HEADING_BOX 28 36)
xdotool mousemove --window "$window" "$x" "$y" click 1
state_is "heading text after a click on the knob's right half" 001 text_of HEADING_BOX 1
state_is "knob strip after the click" 8 field 'element HEADING_BOX 2 ' 9
settle
shoot clicked
expect_changed "heading text" start clicked "$(screen_box HEADING_BOX 12 4 40 20)"
expect_changed "knob" start clicked "$(screen_box HEADING_BOX 20 34 8 8)"

xdotool key q
for _ in $(seq 50); do kill -0 "$viewer" 2>/dev/null || break; sleep 0.1; done
kill -0 "$viewer" 2>/dev/null && fail "the viewer did not close on Q"
wait "$viewer" || fail "the viewer exited with status $?"
echo "$test_name: passed (screenshots in $work)"
