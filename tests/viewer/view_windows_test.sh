#!/usr/bin/env bash
# The aircraft panel fixture's windows under Xvfb: the two visible ones open
# as desktop windows of their own, titled by [Window Titles]; Shift+2 shows
# the hidden window 01 and Shift+2 again hides it; a click in the second
# desktop window reaches the course knob placed there.
#
# usage: view_windows_test.sh PANELHOST AIRCRAFT_FOLDER GAUGES_FOLDER WORKDIR
set -euo pipefail
here=$(dirname "$(realpath "$0")")
test_name=view_windows_test
aircraft=$(realpath "$2")
gauges=$(realpath "$3")
source "$here/window_test.sh" "$1" "$4"
start_display
start_viewer "$aircraft" --modules "$gauges"
main=$window
pedestal=$(timeout 20 xdotool search --sync --name '^Pedestal$' | head -n 1) || fail "no Pedestal window"
xdotool search --name '^Overhead$' >/dev/null && fail "the hidden Overhead window is open"

state_has "window 01 hidden at the start" '^panel_window 1 hidden .* Overhead$'
state_has "window 02 shown at the start" '^panel_window 2 shown .* Pedestal$'

key shift+2
timeout 10 xdotool search --sync --name '^Overhead$' >/dev/null || fail "Shift+2 did not open the Overhead window"
state_has "window 01 after Shift+2" '^panel_window 1 shown .* Overhead$'
key shift+2
state_has "window 01 after Shift+2 again" '^panel_window 1 hidden '

# The course knob's right half, bitmap (50, 92) of KORVcrs, through its place
# on the Pedestal window and that window's fit.
read -r x y < <(awk '
    $1 == "panel_window" && $2 == 2 { s = $4; fx = $5; fy = $6 }
    $1 == "gauge" && $2 == "KORVcrs" { px = $4; py = $5; dw = $6; dh = $7; bw = $9; bh = $10 }
    END { printf "%d %d\n", fx + (px + 50 * dw / bw) * s, fy + (py + 92 * dh / bh) * s }' state.txt)
xdotool mousemove --window "$pedestal" "$x" "$y" click 1
state_has "the course knob clicked in the Pedestal window" '^event 0x1007F '

key Escape
for _ in $(seq 50); do kill -0 "$viewer" 2>/dev/null || break; sleep 0.1; done
kill -0 "$viewer" 2>/dev/null && fail "the viewer did not close on Esc"
wait "$viewer" || fail "the viewer exited with status $?"
echo "view_windows_test: passed"
