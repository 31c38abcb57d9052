# The start of a window test and its checks, on top of viewer_session.sh.
# The sourcing script sets test_name and here (this folder) and passes its
# arguments, [--wine] PANELHOST WORKDIR: this sets panelhost and work
# (emptied and entered) and, with --wine, runs panelhost (panelhost.exe)
# under wine, with close_key Q instead of Esc. Then the checks are defined:
# texts and lines of the state dump, screenshots and their comparison, and
# waiting for a state the viewer should reach.

wine=false close_key=Escape
if [ "${1:-}" = --wine ]; then
    wine=true close_key=q
    shift
fi
panelhost=$(realpath "$1")
work=$2

fail() {
    echo "$test_name: $*" >&2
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

# PATH as panelhost's messages show it: with \ under wine, as on Windows.
shown_path() { if $wine; then echo "${1//\//\\}"; else echo "$1"; fi; }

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

# The window on the screen, pixel for pixel, against the picture a whole
# paint from nothing gives now (state.txt.png, written with each state);
# for a moment when nothing moves. The window's picture is kept as exact_NAME.png.
exact_picture() { # WHAT NAME
    dump
    sleep 0.3 # the frames after the pointer's move to the corner shown
    dump
    shoot "exact"
    eval "$(xdotool getwindowgeometry --shell "$window")"
    convert exact.png -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage exact_window.png
    local n
    n=$(compare -metric AE exact_window.png state.txt.png null: 2>&1 || true)
    [ "${n%%.*}" = 0 ] || fail "$1: the window differs from a whole paint in $n pixels (exact_window.png, state.txt.png)"
    cp exact_window.png "exact_$2.png"
    echo "  $1: the window is a whole paint's picture"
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

# Keys to the window $main (the test sets it): without a window manager,
# closing a window leaves the keyboard focus nowhere.
key() {
    xdotool windowfocus "$main" 2>/dev/null || true
    xdotool key "$@"
}

# The state as the viewer writes it on F12 (keyed to $main), asked for until
# PATTERN is in it.
state_has() { # WHAT PATTERN
    for _ in $(seq 40); do
        kill -0 "$viewer" 2>/dev/null || fail "the viewer exited"
        rm -f state.txt
        key F12
        for _ in $(seq 50); do [ -s state.txt ] && break; sleep 0.1; done
        grep -q "$2" state.txt 2>/dev/null && return
        sleep 0.25
    done
    fail "$1: no line matching \"$2\" in the state"
}

field_rest() { # LINE-PREFIX: the rest of the first state line starting with the prefix
    awk -v prefix="$1" 'index($0, prefix) == 1 { print substr($0, length(prefix) + 1); exit }' state.txt
}
