#!/usr/bin/env bash
# The aircraft panel fixture's windows where its panel file puts them on the
# screen (Xvfb's 1280 x 1024), read from the state dump's desktop boxes: the
# main window by window_pos and window_size across the bottom, the Pedestal
# (position=8) in the bottom right corner, and, on Shift+2, the Overhead
# (position=1) at the top centre. Then at --scale 4, where the Overhead
# covers part of the Pedestal: Shift+3 raises the Pedestal, Shift+3 again
# hides it, Shift+2 hides the Overhead, which nothing covers. Last, a
# session recorded on a panel of two windows that places the course selector
# in both: a click in each window, replayed by panelhost run.
#
# Natively the boxes are exact; under wine (panelhost.exe) each window keeps
# its frame on the screen, so a box may stand in by up to its frame's width.
#
# usage: view_places_test.sh [--wine] PANELHOST AIRCRAFT_FOLDER GAUGES_FOLDER WORKDIR
set -euo pipefail
here=$(dirname "$(realpath "$0")")
test_name=view_places_test
args=()
if [ "$1" = --wine ]; then
    args=(--wine)
    shift
fi
aircraft=$(realpath "$2")
gauges=$(realpath "$3")
source "$here/window_test.sh" "${args[@]}" "$1" "$4"
if $wine; then slack=40; else slack=0; fi
aircraft_arg=$aircraft gauges_arg=$gauges
if $wine; then aircraft_arg=Z:$aircraft gauges_arg=Z:$gauges; fi
start_display

# expect_box WHAT NN X Y W H: window NN's client area on the screen, each
# number within $slack.
expect_box() {
    local what=$1 n=$2 got
    shift 2
    got=$(awk -v n="$n" '$1 == "desktop" && $2 == n { print $3, $4, $5, $6 }' state.txt)
    [ -n "$got" ] || fail "$what: window $n has no desktop window"
    read -r -a have <<<"$got"
    local want=("$@")
    for i in 0 1 2 3; do
        local d=$((have[i] - want[i]))
        [ "${d#-}" -le "$slack" ] || fail "$what: window $n is at $got, not ${want[*]}"
    done
}

# The X windows in stacking order, bottom first (xwininfo lists the top one first): their names.
stacking() { xwininfo -root -children | sed -n 's/^ *0x[0-9a-f]* "\(.*\)": .*/\1/p' | tac; }
above() { # UPPER LOWER: the window named UPPER stands above the one named LOWER
    local order
    order=$(stacking)
    local upper lower
    upper=$(grep -n -x "$1" <<<"$order" | tail -n 1 | cut -d: -f1)
    lower=$(grep -n -x "$2" <<<"$order" | tail -n 1 | cut -d: -f1)
    [ -n "$upper" ] && [ -n "$lower" ] && [ "$upper" -gt "$lower" ]
}

close_viewer() {
    xdotool windowfocus "$main" 2>/dev/null || true
    xdotool mousemove --window "$main" 5 5 key "$close_key"
    wait "$viewer" || fail "the viewer exited with status $?"
}

# ---- at the design size ----
start_viewer "$aircraft_arg" --modules "$gauges_arg" --no-reload
main=$window
state_has "the first state" '^desktop 2 '
expect_box "window_pos=0,0.53 window_size=1,0.47" 0 0 543 1280 481
expect_box "position=8" 2 1060 814 220 210
key shift+2
state_has "window 01 after Shift+2" '^desktop 1 '
expect_box "position=1" 1 490 0 300 120
shoot places # the three windows in place, kept in the work folder
if ! $wine; then
    eval "$(xdotool getwindowgeometry --shell "$(xdotool search --name '^Pedestal$' | head -n 1)")"
    [ "$X $Y $WIDTH $HEIGHT" = "1060 814 220 210" ] || fail "the Pedestal's X window is at $X $Y $WIDTH $HEIGHT"
fi
close_viewer

# ---- at --scale 4: the Overhead (1200 x 480 at the top) over the Pedestal (880 x 840 at the bottom right) ----
start_viewer "$aircraft_arg" --modules "$gauges_arg" --no-reload --scale 4
main=$window
state_has "the first state at 4x" '^desktop 2 '
expect_box "position=8 at 4x" 2 400 184 880 840
key shift+2
state_has "window 01 at 4x" '^desktop 1 '
expect_box "position=1 at 4x" 1 40 0 1200 480
above Overhead Pedestal || fail "the Overhead opened below the Pedestal: $(stacking | tr '\n' ' ')"
key shift+3
state_has "the covered Pedestal raised by Shift+3" '^panel_window 2 shown '
for _ in $(seq 50); do above Pedestal Overhead && break; sleep 0.1; done
above Pedestal Overhead || fail "Shift+3 did not raise the Pedestal: $(stacking | tr '\n' ' ')"
key shift+3
state_has "the Pedestal on top hidden by Shift+3" '^panel_window 2 hidden '
key shift+2
state_has "the Overhead hidden by Shift+2" '^panel_window 1 hidden '
close_viewer

# ---- a recorded session: a gauge clicked in each of two windows, one module placed in both ----
cat >two.cfg <<'END'
[Window Titles]
Window00=First
Window01=Second
[Window00]
size_mm=680,130
position=0
visible=1
gauge00=KORVAP!KORVAP, 0, 0, 590
gauge01=KORVcrs!KORVcrs, 600, 0, 74
[Window01]
size_mm=100,120
position=2
visible=1
gauge00=KORVcrs!KORVcrs, 10, 10, 74
END
start_viewer two.cfg --modules "$gauges_arg" --no-reload --record session.scn
main=$window
second=$(timeout 20 xdotool search --sync --name '^Second$' | head -n 1) || fail "no Second window"
state_has "both windows" '^desktop 1 '
# A point of a gauge's bitmap in desktop window NN: through the gauge's place
# and the window's fit; the Nth line of the gauge in the state (by window).
point() { # NN GAUGE NTH BX BY
    awk -v n="$1" -v g="$2" -v nth="$3" -v bx="$4" -v by="$5" '
        $1 == "panel_window" && $2 == n { s = $4; fx = $5; fy = $6 }
        $1 == "gauge" && $2 == g && ++seen == nth { px = $4; py = $5; dw = $6; dh = $7; bw = $9; bh = $10 }
        END { printf "%d %d\n", fx + (px + bx * dw / bw) * s, fy + (py + by * dh / bh) * s }' state.txt
}
read -r x y < <(point 0 KORVAP 1 274 92) # the HDG knob's right half
xdotool mousemove --window "$main" "$x" "$y" click 1
state_has "the HDG knob clicked in the first window" '^event 0x10157 '
read -r x y < <(point 1 KORVcrs 2 50 92) # the second course selector's knob, right half
xdotool mousemove --window "$second" "$x" "$y" click 1
state_has "the course knob clicked in the second window" '^event 0x1007F '
close_viewer
grep -q '^load KORVcrs.gau 74 [0-9]* as KORVcrs.gau_2 ' session.scn || fail "the second placement is not loaded by its name"
grep -q '^use KORVcrs.gau_2$' session.scn || fail "the click in the second window is not on the second placement"
replay=$("${viewer_runner[@]}" "$panelhost" run --modules "$gauges_arg" session.scn 2>&1) ||
    fail "the recording does not replay: $replay"
replay=${replay//$'\r'/} # wine's console ends lines with CR LF
[ "$replay" = "1 passed, 0 failed" ] || fail "the recording replayed as: $replay"
echo "view_places_test: passed"
