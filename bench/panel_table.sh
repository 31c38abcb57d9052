#!/bin/bash
# The frame on larger panels: frame_bench's busy, whole and floor at 1x on
# each panel file of bench/panels (the bundled five placed 1 to 8 times, at
# 75 % and 150 % widths, in three windows), as one table in Markdown; each
# figure the best of REPETITIONS runs (default 5).
# usage: panel_table.sh FRAME_BENCH [REPETITIONS]
set -euo pipefail
bench=${1:?usage: panel_table.sh FRAME_BENCH [REPETITIONS]}
repetitions=${2:-5}
panels=$(dirname "$0")/panels
echo "| panel | gauges | busy / gauge | busy / floor | whole / floor | changed boxes, share painted |"
echo "|---|---:|---:|---:|---:|---|"
for file in "$panels"/own_sizes_x{1,2,4,8}.cfg "$panels"/widths_{75,150}_x{1,8}.cfg "$panels"/three_windows_x8.cfg; do
    out=$("$bench" --panel "$file" --benchmark_filter='^(busy_frame|floor_memcpy|whole_frame)/1x$' \
        --benchmark_repetitions="$repetitions"  2>/dev/null || true)
    pick() { sed -n "s#^  $1: \([0-9.]*\).*#\1#p" <<<"$out"; }
    gauges=$(sed -n 's/^panel .*: \([0-9]*\) gauges.*/\1/p' <<<"$out")
    changes=$(sed -n 's/^  changed boxes a busy frame: \([0-9.]*\), \([0-9.]*\) %.*/\1 → \2 %/p' <<<"$out")
    echo "| $(basename "$file" .cfg) | $gauges | $(pick busy/gauge) µs | $(pick busy/floor) | $(pick whole/floor) | $changes |"
done
