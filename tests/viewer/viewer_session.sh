# The real panelhost window under an Xvfb of its own, driven with xdotool and
# read through its state dump (F12 writes --dump-state). Sourced by the window
# test and the viewer benchmark, which set $work (an empty folder to work in)
# and define fail() first.
#
#   use_wine                 $panelhost is panelhost.exe: run it under wine, in a copy of WINEPREFIX
#   start_display            Xvfb on a free display number, DISPLAY set; its screen
#                            $screen_size (default 1280x1024)
#   start_viewer ARGS...     panelhost view --dump-state state.txt ARGS, $viewer its pid, $window its window
#   open_titled TITLE ARGS... panelhost ARGS (any command line), its window found by TITLE (a pattern)
#   close_viewer             the close key, then the viewer's end with status 0
#   dump                     state.txt written afresh
#   field PREFIX N           word N of the first state line starting with PREFIX
#   select_variable VAR      the variable panel (shown) moved down to VAR's line
#   window_point GAUGE BX BY the window point of a point of GAUGE's bitmap

session_pids=()
viewer_runner=()
session_cleanup() {
    for pid in "${session_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    if [ ${#viewer_runner[@]} -gt 0 ]; then
        wineserver -k 2>/dev/null || true
        rm -rf "$work/wineprefix"
    fi
}
trap session_cleanup EXIT

# Wine's desktop belongs to the first program of a prefix's session, which in
# a prefix other tests share may have started with no display: the copy is
# this session's alone.
use_wine() {
    [ -d "${WINEPREFIX:-}" ] || fail "WINEPREFIX is not a wine prefix"
    cp -a "$WINEPREFIX" "$work/wineprefix"
    export WINEPREFIX=$work/wineprefix
    viewer_runner=(wine)
}

start_display() {
    # Xvfb picks a free number and writes it to fd 3.
    Xvfb -displayfd 3 -screen 0 "${screen_size:-1280x1024}x24" -nolisten tcp 3>display 2>xvfb.log &
    session_pids+=($!)
    for _ in $(seq 100); do [ -s display ] && break; sleep 0.1; done
    [ -s display ] || fail "Xvfb did not start"
    export DISPLAY=":$(cat display)"
}

start_viewer() {
    "${viewer_runner[@]}" "$panelhost" view --dump-state state.txt "$@" >view.log 2>&1 &
    viewer=$!
    session_pids+=("$viewer")
    window=$(timeout 20 xdotool search --sync --name '^panelhost view' | head -n 1) || fail "no viewer window appeared"
}

open_titled() {
    local title=$1
    shift
    "${viewer_runner[@]}" "$panelhost" "$@" >view.log 2>&1 &
    viewer=$!
    session_pids+=("$viewer")
    window=$(timeout 30 xdotool search --sync --onlyvisible --name "$title" | head -n 1) ||
        fail "no viewer window for panelhost $*"
}

close_viewer() {
    xdotool mousemove --window "$window" 5 5 key "$close_key"
    for _ in $(seq 100); do kill -0 "$viewer" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$viewer" 2>/dev/null && fail "the viewer did not close on $close_key"
    wait "$viewer" || fail "the viewer exited with status $?: $(cat view.log)"
}

dump() {
    rm -f state.txt
    xdotool mousemove --window "$window" 5 5 key F12
    for i in $(seq 50); do
        [ -s state.txt ] && return
        # Under wine a key that comes before the server has made the new
        # window the keyboard's is lost: F12 once more if none is answered.
        if [ "$i" = 25 ] && [ ${#viewer_runner[@]} -gt 0 ]; then xdotool mousemove --window "$window" 5 5 key F12; fi
        sleep 0.1
    done
    fail "no state written after F12"
}

field() {
    awk -v prefix="$1" -v n="$2" 'index($0, prefix) == 1 { print $n; exit }' state.txt
}

select_variable() {
    for _ in $(seq 80); do
        dump
        [ "$(field 'variables ' 4)" = "$1" ] && return
        xdotool key Down
    done
    fail "no variable panel line for $1: $(grep '^variables ' state.txt)"
}

# Through the gauge's display size, its place on the panel and the panel's fit in the window.
window_point() {
    awk -v g="$1" -v bx="$2" -v by="$3" '
        $1 == "fit" { s = $2; fx = $3; fy = $4 }
        $1 == "gauge" && $2 == g { px = $4; py = $5; dw = $6; dh = $7; bw = $9; bh = $10 }
        END { printf "%d %d\n", fx + (px + bx * dw / bw) * s, fy + (py + by * dh / bh) * s }' state.txt
}
