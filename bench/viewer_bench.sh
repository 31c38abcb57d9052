#!/usr/bin/env bash
# What the live panel costs: the real panelhost window on a panel (the
# bundled one unless --panel names another) under an Xvfb of its own sized
# for it, its processor time as the viewer reads it (getrusage, in its state
# dump) against its wall clock, while nothing changes
# and then while climbing on the autopilot with the autothrottle chasing a
# higher speed (texts, tapes and levers move every frame); and the time from
# starting panelhost view to its first frame shown. Not a test: run it by hand
# or through the viewer_bench target, on a machine as quiet as can be had.
#
# usage: viewer_bench.sh [--panel FILE] PANELHOST [WORKDIR] [SECONDS] [STARTS] [SCALE]
#   FILE     the panel file to open (default the bundled panel); its gauges
#            must include the bundled guidance panel, which the climb clicks
#   SECONDS  length of each of the two phases (default 20)
#   STARTS   start-ups timed, the median printed (default 5)
#   SCALE    view --scale, window pixels per panel pixel (default 1), on a
#            screen large enough for the whole window
# PANELHOST may be panelhost.exe, run under wine in a copy of WINEPREFIX with
# wine started first; its shares then also count every process of the prefix
# (wineserver, the desktop, the services) from the kernel's process times.
set -euo pipefail
if [ "${1:-}" = "--help" ] || [ $# -lt 1 ]; then
    sed -n '2,20p' "$0" | sed 's/^# \{0,1\}//'
    [ $# -ge 1 ]
    exit
fi
here=$(dirname "$(realpath "$0")")
panel=$here/../panels/panel.cfg
if [ "$1" = --panel ]; then
    [ $# -ge 3 ] || { echo "viewer_bench: --panel needs a panel file and PANELHOST after it" >&2; exit 2; }
    panel=$2
    shift 2
fi
[ -f "$panel" ] || { echo "viewer_bench: no panel file $panel" >&2; exit 2; }
panel=$(realpath "$panel")
panelhost=$(realpath "$1")
work=${2:-$(mktemp -d)}
seconds=${3:-20}
starts=${4:-5}
scale=${5:-1}

fail() {
    echo "viewer_bench: $*" >&2
    [ -f "$work/view.log" ] && sed 's/^/  viewer: /' "$work/view.log" >&2
    exit 1
}

for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || fail "$tool not found (bash scripts/setup.sh installs it)"
done

rm -rf "$work"
mkdir -p "$work"
cd "$work"
source "$here/../tests/viewer/viewer_session.sh"
under_wine=false
if [[ $panelhost == *.exe ]]; then
    under_wine=true
    use_wine
    export WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=
fi
# The screen leaves room for the main window, its strip (15 pixels at 1:1)
# included, moved to 200, 200: the panel's size is its picture's.
"${viewer_runner[@]}" "$panelhost" render "$panel" --updates 0 -o size.png >render.log 2>&1 ||
    fail "cannot draw $panel: $(tail -n 1 render.log)"
$under_wine && wineserver -k # the viewer's session starts on the display, below
read -r panel_width panel_height < <(od -An -tu1 -j16 -N8 size.png |
    awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4, $5 * 16777216 + $6 * 65536 + $7 * 256 + $8 }')
screen_size=$(awk -v s="$scale" -v w="$panel_width" -v h="$panel_height" \
    'BEGIN { printf "%dx%d", s * w + 600, s * (h + 15) + 500 }')
start_display
if $under_wine; then
    wineserver -p # the start-ups are timed with wine already running
    wine cmd /c exit >/dev/null 2>&1 || true
fi
close_key=Escape

# Start-up: from just before panelhost starts to its first frame shown.
startup_ms=()
for _ in $(seq "$starts"); do
    started=$(date +%s.%N)
    start_viewer "$panel" --scale "$scale"
    for _ in $(seq 100); do
        dump
        awk -v t="$(field 'first_frame ' 2)" 'BEGIN { exit !(t > 0) }' && break
        sleep 0.1
    done
    startup_ms+=("$(awk -v a="$started" -v b="$(field 'first_frame ' 2)" 'BEGIN { printf "%.1f", (b - a) * 1000 }')")
    close_viewer
done

# A phase's share of one core, from two dumps: processor time over wall
# clock; and how often the viewer woke, from the kernel's count of the times
# its threads gave up the processor (Linux's /proc).
switches() { cat "/proc/$viewer"/task/*/status | awk '/^(non)?voluntary_ctxt_switches/ { n += $2 } END { print n }'; }
# Under wine, the processor time of every process of the prefix, in seconds.
wine_cpu() {
    local p ticks=0
    for p in /proc/[0-9]*; do
        grep -qz "^WINEPREFIX=$WINEPREFIX\$" "$p/environ" 2>/dev/null || continue
        ticks=$((ticks + $(awk '{ print $14 + $15 }' "$p/stat" 2>/dev/null || echo 0)))
    done
    awk -v t="$ticks" -v hz="$(getconf CLK_TCK)" 'BEGIN { printf "%.2f", t / hz }'
}
mark() { dump; echo "$(field 'cpu ' 2) $(field 'clock ' 2) $(switches) $($under_wine && wine_cpu || echo 0)"; }
share() { awk -v a="$1" -v b="$2" 'BEGIN { split(a, x, " "); split(b, y, " "); printf "%.3f", 100 * (y[1] - x[1]) / (y[2] - x[2]) }'; }
wine_share() { awk -v a="$1" -v b="$2" 'BEGIN { split(a, x, " "); split(b, y, " "); printf "%.3f", 100 * (y[4] - x[4]) / (y[2] - x[2]) }'; }
wakeups() { awk -v a="$1" -v b="$2" 'BEGIN { split(a, x, " "); split(b, y, " "); printf "%.0f", (y[3] - x[3]) / (y[2] - x[2]) }'; }
away() { xdotool mousemove 0 0; } # the pointer off the window, so no hover changes the strip

start_viewer "$panel" --scale "$scale"
xdotool windowmove --sync "$window" 200 200
dump
away
sleep 2 # the first frames and every image made
idle_from=$(mark)
away
sleep "$seconds"
idle_to=$(mark)

click() { # GAUGE BX BY [TIMES]: clicks at a point of a gauge's bitmap
    local x y
    read -r x y < <(window_point "$1" "$2" "$3")
    xdotool mousemove --window "$window" "$x" "$y" click --repeat "${4:-1}" --delay 60 1
}
click KORVAP 151 65      # AP
click KORVAP 420 52      # ALT SELECT: climb to the altitude setting, 10000 ft from 5000
click KORVAP 174 32      # ATS
click KORVAP 82 55       # IAS SELECT
click KORVAP 99 87 40    # IAS knob, right half: 40 kt more to chase
dump
for var in 0x67 0x6C 0x7B 0x73; do
    [ "$(field "var $var " 3)" = 1 ] || fail "variable $var is not 1 after the autopilot clicks"
done
away
sleep 1
climb_from=$(mark)
lever_from=$(field 'var 0x80 ' 3)
away
sleep "$seconds"
climb_to=$(mark)
lever_to=$(field 'var 0x80 ' 3)
[ "$lever_from" != "$lever_to" ] || fail "the autothrottle did not move the engine 1 lever while climbing"
close_viewer

median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
echo "viewer_bench: panelhost view --scale $scale on $(basename "$panel") ($panel_width x $panel_height) under Xvfb$($under_wine && echo " and wine"), ${seconds} s a phase"
echo "  idle (nothing changes):          $(share "$idle_from" "$idle_to") % of one core, $(wakeups "$idle_from" "$idle_to") wake-ups a second"
if $under_wine; then echo "    with wine's processes:         $(wine_share "$idle_from" "$idle_to") % of one core"; fi
echo "  climbing on the autopilot:       $(share "$climb_from" "$climb_to") % of one core, $(wakeups "$climb_from" "$climb_to") wake-ups a second"
if $under_wine; then echo "    with wine's processes:         $(wine_share "$climb_from" "$climb_to") % of one core"; fi
echo "                                   (engine 1 lever $lever_from -> $lever_to)"
echo "  start to first frame shown:      $(median "${startup_ms[@]}") ms (median of $starts: ${startup_ms[*]})"
