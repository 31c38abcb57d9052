#!/usr/bin/env bash
# What `panelhost run` holds while it replays a long recorded session: writes
# a session of FRAMES frames in the recorder's form (the five bundled gauges
# loaded at their panel sizes, then for every frame the variables that moved,
# as a climb moves them, and the frame), replays it, and prints the replay's
# wall time and largest resident size (/usr/bin/time -v). Then the same for a
# quiet session, every frame alike, which the recorder writes as one line.
# Not a test: run it by hand or through the replay_memory target.
#
# usage: replay_memory.sh PANELHOST GAUGES_DIR [WORKDIR] [FRAMES]
#   FRAMES  frames in each session (default 1000000, 15 hours at 18 a second)
set -euo pipefail
if [ "${1:-}" = "--help" ] || [ $# -lt 2 ]; then
    sed -n '2,11p' "$0" | sed 's/^# \{0,1\}//'
    [ $# -ge 2 ]
    exit
fi
panelhost=$(realpath "$1")
gauges=$(realpath "$2")
work=${3:-$(mktemp -d)}
frames=${4:-1000000}
mkdir -p "$work"

loads() {
    printf '# A session of the live panel panels/panel.cfg, recorded by panelhost view.\n'
    printf '# Replay: panelhost run --modules GAUGES_FOLDER THIS_FILE\n'
    printf 'load KORVAP.gau 590 115\nload vantor.gau 291 238\nload lumo.dll 162 205\n'
    printf 'load KORVcrs.gau 74 115\nload quadrant.gau 130 195\n'
}

# Climbing: the static temperature falls, engine 1's N1 spools and the
# heading setting turns, a line each every frame.
{
    loads
    awk -v frames="$frames" 'BEGIN {
        for (f = 0; f < frames; ++f)
            printf "set 0x155 %.17g\nset 0x87 %.17g\nset 0x6B %d\nupdate\n",
                15 - (f % 64800) * 0.00005, 9142.272 + (f % 5000) * 0.37, 1 + f % 360
    }'
} > "$work/climbing.scn"
{
    loads
    printf 'update %d\n' "$frames"
} > "$work/quiet.scn"

for session in climbing quiet; do
    /usr/bin/time -v "$panelhost" run --modules "$gauges" "$work/$session.scn" > "$work/$session.out" 2> "$work/$session.time" ||
        { cat "$work/$session.out" "$work/$session.time" >&2; exit 1; }
    awk -v session="$session" -v lines="$(wc -l < "$work/$session.scn")" '
        /Elapsed \(wall clock\)/ { wall = $NF }
        /Maximum resident set size/ { rss = $NF }
        END { printf "%s, %d lines: wall %s, max RSS %.1f MB\n", session, lines, wall, rss / 1024 }' "$work/$session.time"
done
