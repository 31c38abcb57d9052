#!/usr/bin/env bash
# The gauge author's tools in the real window under Xvfb: the variable panel
# (0x8E set to 14592 changes the standby's EPR readout; H holds it while the
# model runs), P and Space (one frame of the model), a rebuilt probe module
# reloaded without a restart, a recorded session that replays, F11's picture
# and a gauge that faults in a callback: with --stop-on-fault it ends the
# session, by default it is stopped and outlined while the others go on, and
# its rebuilt module brings it back.
#
# With --wine it drives PANELHOST (panelhost.exe, beside its dist and
# test_modules folders) under wine, and closes the window with Q.
#
# usage: view_tools_test.sh [--wine] PANELHOST WORKDIR   (the screenshots stay in WORKDIR)
set -euo pipefail
here=$(dirname "$(realpath "$0")")
test_name=view_tools_test
source "$here/window_test.sh" "$@"
start_display
run_host() { "${viewer_runner[@]}" "$panelhost" "$@"; }

built=$(dirname "$panelhost")
# A gauges folder of our own, so modules can be replaced in it.
mkdir gauges shots
cp "$built"/dist/* gauges/
cp "$built/test_modules/probe_reload_old.gau" gauges/probe_reload.gau
cp "$built/test_modules/probe_fault.gau" gauges/
cat >panel.cfg <<'PANEL'
[Window00]
size_mm=700,480
gauge00=KORVAP!KORVAP, 55, 6, 590
gauge01=vantor!VANTOR_MIRDOLA, 6, 131, 291
gauge02=lumo!KORV_LUMO_MIRDOLA, 305, 131, 162
gauge03=KORVcrs!KORVcrs, 477, 131, 74
gauge04=quadrant!TWIN_THROTTLES, 563, 162, 130
gauge05=probe_reload!PROBE_RELOAD, 6, 376, 128
PANEL

start_viewer panel.cfg --modules gauges --shots shots

# The standby's element that shows engine 1's EPR: the string whose value is 0x8E's.
standby_epr() {
    awk -v v="$(field 'var 0x8E ' 3)" '$1 == "element" && $2 == "KORV_LUMO_MIRDOLA" && $4 == "string" && $6 == v { print $2, $3; exit }' state.txt
}
state_is "the variable panel hidden at the start" 0 field 'variables ' 2
read -r _ epr_element < <(standby_epr)
[ -n "$epr_element" ] || fail "no standby element shows 0x8E"

# ---- V, a line selected with the arrow keys, a value typed ----

xdotool mousemove --window "$window" 5 5 key v
state_is "the variable panel shown after V" 1 field 'variables ' 2
select_variable 0x8E
epr_box=$(screen_box KORV_LUMO_MIRDOLA 0 50 162 40)
settle
shoot start
xdotool type 14592
xdotool key Return
state_is "0x8E after typing 14592" 14592 field 'var 0x8E ' 3
state_is "the standby's EPR readout" 1.43 text_of KORV_LUMO_MIRDOLA "$epr_element"
settle
shoot epr_set
expect_changed "the standby's EPR readout on screen" start epr_set "$epr_box"

# ---- H holds it while the model runs: engine 1's lever pushed up ----

xdotool key h
state_is "0x8E held" "0x8E 14592" field_rest 'held '
read -r x y < <(window_point TWIN_THROTTLES 30 1)
xdotool mousemove --window "$window" "$x" "$y" click 1
lever_up() { awk -v v="$(field 'var 0x80 ' 3)" 'BEGIN { exit !(v > 16000) }'; }
state_holds "engine 1 lever pushed up" lever_up
n1_moved() { awk -v v="$(field 'var 0x87 ' 3)" -v n="$n1_start" 'BEGIN { exit !(v > n + 100) }'; }
n1_start=$(field 'var 0x87 ' 3)
state_holds "engine 1 N1 spooling up" n1_moved
expect_eq "0x8E held while the engine spools" "$(field 'var 0x8E ' 3)" 14592
expect_eq "the standby's EPR readout held" "$(text_of KORV_LUMO_MIRDOLA "$epr_element")" 1.43
# The pointer over the standby: its lines stand out in the variable panel.
read -r x y < <(window_point KORV_LUMO_MIRDOLA 80 100)
xdotool mousemove --window "$window" "$x" "$y"
settle
shoot held
convert held.png -crop "$(eval "$(xdotool getwindowgeometry --shell "$window")"; echo "${WIDTH}x${HEIGHT}+$X+$Y")" +repage variable_panel.png

# ---- P pauses the model, Space runs one frame ----

xdotool key p
state_is "paused after P" 1 field 'paused ' 2
# The variable panel's rows are painted again only where they changed: after
# the spooling engine's lines and the pointer's highlight moved, the window
# is still what a whole paint gives.
exact_picture "the variable panel after its lines changed" variables
frames=$(field 'paused ' 4)
n1_paused=$(field 'var 0x87 ' 3)
sleep 0.5
dump
expect_eq "model frames while paused" "$(field 'paused ' 4)" "$frames"
expect_eq "engine 1 N1 while paused" "$(field 'var 0x87 ' 3)" "$n1_paused"
xdotool key space
state_is "model frames after Space" $((frames + 1)) field 'paused ' 4
sleep 0.3
dump
expect_eq "one frame for one Space" "$(field 'paused ' 4)" $((frames + 1))
awk -v a="$n1_paused" -v b="$(field 'var 0x87 ' 3)" 'BEGIN { exit !(b > a) }' || fail "N1 did not move in the one frame"
xdotool key p
state_is "running after P again" 0 field 'paused ' 2

# ---- a rebuilt module replaces the probe's file: reloaded in place ----

state_is "the probe's window before" "360 OLD" text_of PROBE_RELOAD 1
probe_box=$(screen_box PROBE_RELOAD 0 0 64 24)
settle
shoot before_reload
# Written into the file in place: the viewer runs a private copy of it.
cp "$built/test_modules/probe_reload_new.gau" gauges/probe_reload.gau
state_is "the probe's window after the rebuild" "360 NEW" text_of PROBE_RELOAD 1
state_is "the strip after the reload" "reloaded probe_reload.gau" field_rest 'notice '
expect_eq "0x8E still held after the reload" "$(field_rest 'held ')" "0x8E 14592"
settle
shoot after_reload
expect_changed "the probe's picture" before_reload after_reload "$probe_box"

# ---- F11 ----

xdotool key F11
state_holds "a picture in shots/" compgen -G 'shots/panel-*.png'
shot=$(compgen -G 'shots/panel-*.png' | head -n 1)
[[ "$shot" =~ ^shots/panel-[0-9]{8}-[0-9]{6}\.png$ ]] || fail "picture named $shot"
notice_path() { field_rest 'notice ' | tr '\\' /; } # Windows writes shots\panel-...
state_is "the strip after F11" "F11: wrote $shot" notice_path
xdotool key "$close_key"
wait "$viewer" || fail "the viewer exited with status $?"

# ---- a recorded session: three HDG clicks and the AP button ----

start_viewer --modules gauges --record session.scn
state_is "HDG window at the start of the recording" 360 text_of KORVAP 2
click_at() { # GAUGE BX BY
    read -r x y < <(window_point "$@")
    xdotool mousemove --window "$window" "$x" "$y" click 1
}
for heading in 001 002 003; do
    click_at KORVAP $((225 + 33 + 16)) $((76 + 16))
    state_is "HDG window after a click" "$heading" text_of KORVAP 2
done
click_at KORVAP $((140 + 5)) $((53 + 5))
state_is "AP engaged" 1 field 'var 0x67 ' 3
# The simulator's own key (sent by the viewer, not a gauge), then a wheel notch over a lever.
xdotool key F4
state_is "full thrust from F4" 16383 field 'var 0x80 ' 3
read -r x y < <(window_point TWIN_THROTTLES 30 50)
xdotool mousemove --window "$window" "$x" "$y" click 5
lever_moved() { [ "$(field 'var 0x80 ' 3)" != 16383 ] && echo down || echo "still at 16383"; }
state_is "the lever after a notch down" down lever_moved
xdotool key "$close_key"
wait "$viewer" || fail "the recording viewer exited with status $?"
grep -q '^expect text 2 "003"$' session.scn || fail "the recording does not check the HDG window's 003"
grep -q '^expect events 0x1002C=1$' session.scn || fail "the recording does not check the AP button's event"
grep -q "^# the pilot's key sent 0x1011C=16383$" session.scn || fail "the recording does not note F4's events"
grep -q '^grab ' session.scn || fail "the recording does not hold the wheel notch over the lever"
grep -q '^expect picture session.KORVAP.gau.png$' session.scn && [ -f session.KORVAP.gau.png ] ||
    fail "the recording does not check the guidance panel's picture"
replay=$(run_host run --modules gauges session.scn 2>&1) || fail "the recording does not replay: $replay"
replay=${replay//$'\r'/} # wine's console ends lines with CR LF
expect_eq "the recording replayed" "$replay" "1 passed, 0 failed"

# ---- a gauge that faults in a callback ----

cat >fault.cfg <<'PANEL'
[Window00]
size_mm=700,200
gauge00=KORVAP!KORVAP, 55, 6, 590
gauge01=probe_fault!PROBE_FAULT, 6, 130, 64
PANEL
# Sets the heading (0x6B) to 13 through the variable panel, where the probe faults.
heading_to_13() {
    xdotool mousemove --window "$window" 5 5 key v
    select_variable 0x6B
    rm -f state.txt
    xdotool type 13
    xdotool key Return
}
start_viewer fault.cfg --modules gauges --record fault.scn --stop-on-fault
heading_to_13
status=0
wait "$viewer" || status=$?
expect_eq "exit status after the fault" "$status" 1
tr -d '\r' <view.log |
    grep -Eq "^panelhost view: PROBE_FAULT \(.*probe_fault.gau\): element 1's string callback faulted: (segmentation fault at|access violation writing) 0x10$" ||
    fail "no line naming the fault"
[ -s state.txt ] || fail "no state written after the fault"
# The recording ends with the frame that faulted: its replay runs into the same fault.
replay=$(run_host run --modules gauges fault.scn 2>&1) && fail "the faulting session replays: $replay"
grep -q "element 1's string callback faulted" <<<"$replay" || fail "the faulting session's replay: $replay"

# ---- the same fault while the session goes on, then the module rebuilt ----

start_viewer fault.cfg --modules gauges --record goes_on.scn
heading_to_13
stopped_line() { tr -d '\r' <state.txt | grep -E "^stopped PROBE_FAULT: PROBE_FAULT \(.*probe_fault.gau\): element 1's string callback faulted: (segmentation fault at|access violation writing) 0x10$"; }
state_holds "the faulting gauge stopped and named in the state" stopped_line
state_holds "the strip saying so" grep -q "^notice PROBE_FAULT stopped: .*element 1's string callback faulted" state.txt
frames=$(field 'paused ' 4)
# The guidance panel goes on: its heading window shows the 13 the probe faulted at.
korvap_heading() { awk '$1 == "element" && $2 == "KORVAP" && $4 == "string" && $6 == 13 && $10 == "\"013\"" { print "013"; exit }' state.txt; }
state_is "the guidance panel's heading after the fault" 013 korvap_heading
state_holds "the model running on" test "$(field 'paused ' 4)" -gt "$frames"
kill -0 "$viewer" 2>/dev/null || fail "the viewer ended at the fault: $(cat view.log)"
# The probe's place is an outline (light grey) in the window's picture.
outline_corner() {
    awk '$1 == "fit" { s = $2; fx = $3; fy = $4 } $1 == "gauge" && $2 == "PROBE_FAULT" { px = $4; py = $5 }
         END { printf "%d,%d\n", fx + px * s, fy + py * s }' state.txt
}
outline=$(convert state.txt.png -format "%[hex:p{$(outline_corner)}]" info:)
expect_eq "the stopped gauge's outline" "${outline:0:6}" C8C8C8 # RGB, with or without alpha
shoot stopped
# Rebuilt without its fault, the module is reloaded and its gauge runs again.
cp "$built/test_modules/probe_fault_mended.gau" gauges/probe_fault.gau
state_is "the strip after the rebuild" "reloaded probe_fault.gau" field_rest 'notice '
state_is "the mended probe's window" 013 text_of PROBE_FAULT 1
grep -q '^stopped ' state.txt && fail "a gauge still stopped after the reload"
close_viewer
grep -q "^# PROBE_FAULT stopped after the line above: " goes_on.scn || fail "the recording does not note the stop"
# Replayed with the module as it faulted, it runs into the fault where the
# session met it; with the rebuilt one it passes.
mkdir faulting
cp gauges/* faulting/
cp "$built/test_modules/probe_fault.gau" faulting/
replay=$(run_host run --modules faulting goes_on.scn 2>&1) && fail "the session that went on replays: $replay"
grep -q "element 1's string callback faulted" <<<"$replay" || fail "the replay of the session that went on: $replay"
replay=$(run_host run --modules gauges goes_on.scn 2>&1) || fail "the session does not replay with the rebuilt module: $replay"
echo "view_tools_test: passed (screenshots in $work)"
