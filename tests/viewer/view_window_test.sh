#!/usr/bin/env bash
# Drives the real panelhost window under Xvfb with xdotool, the way a pilot
# would: a click on the HDG knob's right half, a drag of the engine 1 lever,
# a resize, failure key 1, night lighting. After each step it asks the viewer for its state
# (F12 writes --dump-state) and takes a screenshot, and checks both: the
# state for the exact texts, strip offsets and variables, the screenshots for
# the pixels of those places having changed (and of an untouched one not).
#
# With --wine it drives PANELHOST (panelhost.exe) under wine, and closes the
# window with Q instead of Esc.
#
# usage: view_window_test.sh [--wine] PANELHOST WORKDIR   (the screenshots stay in WORKDIR)
set -euo pipefail
wine=false close_key=Escape
if [ "$1" = --wine ]; then
    wine=true close_key=q
    shift
fi
panelhost=$(realpath "$1")
work=$2
here=$(dirname "$(realpath "$0")")

fail() {
    echo "view_window_test: $*" >&2
    [ -f "$work/view.log" ] && sed 's/^/  viewer: /' "$work/view.log" >&2
    exit 1
}

for tool in Xvfb xdotool import convert compare; do
    command -v "$tool" >/dev/null || fail "$tool not found (bash scripts/setup.sh installs it)"
done

rm -rf "$work"
mkdir -p "$work"
cd "$work"

source "$here/viewer_session.sh"
if $wine; then use_wine; fi
start_display
start_viewer

text_of() { # GAUGE ELEMENT: the text of a string element
    sed -n "s/^element $1 $2 string .* text \"\(.*\)\"\$/\1/p" state.txt
}

# ---- reading the screen ----

shoot() { import -window root "$1.png"; }

# Crop geometry (on the screen) of a box of GAUGE's bitmap.
screen_box() { # GAUGE X Y W H
    local x0 y0 x1 y1
    read -r x0 y0 < <(window_point "$1" "$2" "$3")
    read -r x1 y1 < <(window_point "$1" $(($2 + $4)) $(($3 + $5)))
    eval "$(xdotool getwindowgeometry --shell "$window")"
    echo "$((x1 - x0))x$((y1 - y0))+$((X + x0))+$((Y + y0))"
}

changed_pixels() { # SHOT-A SHOT-B GEOMETRY
    convert "$1.png" -crop "$3" +repage a.png
    convert "$2.png" -crop "$3" +repage b.png
    compare -metric AE a.png b.png null: 2>&1 || true
}

expect_changed() { # WHAT SHOT-A SHOT-B GEOMETRY
    local n
    n=$(changed_pixels "$2" "$3" "$4")
    [ "${n%%.*}" -gt 20 ] || fail "$1: only $n pixels changed at $4 between $2 and $3"
    echo "  $1: $n pixels changed"
}

expect_unchanged() {
    local n
    n=$(changed_pixels "$2" "$3" "$4")
    [ "${n%%.*}" -eq 0 ] || fail "$1: $n pixels changed at $4 between $2 and $3"
}

expect_eq() { [ "$2" = "$3" ] || fail "$1: expected $3, got $2"; }

# The viewer acts on input at its own pace, so each expected state is waited
# for (10 s at most) rather than assumed after a fixed sleep.
state_is() { # WHAT EXPECTED COMMAND...: dumps the state until COMMAND prints EXPECTED
    local what=$1 expected=$2 got=""
    shift 2
    for _ in $(seq 40); do
        dump
        got=$("$@")
        [ "$got" = "$expected" ] && return
        sleep 0.25
    done
    fail "$what: expected $expected, got $got"
}

state_holds() { # WHAT COMMAND...: dumps the state until COMMAND succeeds
    local what=$1
    shift
    for _ in $(seq 40); do
        dump
        "$@" && return
        sleep 0.25
    done
    fail "$what: not reached within 10 s"
}

# A screenshot a few frames after the state was reached, so the window shows it.
settle() { sleep 0.3; }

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
echo "view_window_test: passed (screenshots in $work)"
