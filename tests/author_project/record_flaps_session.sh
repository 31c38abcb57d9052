# The session recorded on the flap indicator (sourced by author_project_test.sh
# with the viewer open, and used once to record examples/flap_indicator/tests/recorded):
# the flap position set to 8192 in the variable panel and nudged up a step, a
# FLAPS DN click, the simulator's own F4 key.
dump
xdotool mousemove --window "$window" 5 5 key v
select_variable 0xBDC
xdotool type 8192
xdotool key Return
for _ in $(seq 50); do dump; [ "$(field 'var 0xBDC ' 3)" = 8192 ] && break; sleep 0.1; done
[ "$(field 'var 0xBDC ' 3)" = 8192 ] || fail "the flap position after typing 8192: $(grep '^var 0xBDC ' state.txt)"
xdotool key plus
for _ in $(seq 50); do dump; [ "$(field 'var 0xBDC ' 3)" = 8601.575 ] && break; sleep 0.1; done
[ "$(field 'var 0xBDC ' 3)" = 8601.575 ] || fail "the author's step did not nudge the flap position: $(grep '^var 0xBDC ' state.txt)"
xdotool key v
read -r x y < <(window_point FLAPS 20 110)
xdotool mousemove --window "$window" "$x" "$y" click 1
xdotool key F4
sleep 0.5
dump
