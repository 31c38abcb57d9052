#!/usr/bin/env bash
# Draws the bundled panel twice, with panelhost.exe under wine from the real
# DLLs and with the native panelhost from the shared objects, and compares the
# two pictures outside the text boxes, by day and at night. The pictures
# (native.png, windows.png, difference.png, and each again with _night) stay in
# WORKDIR.
#
# usage: parity_test.sh WINE PANELHOST.EXE WINDOWS_GAUGES NATIVE_BUILD PANEL.cfg WORKDIR
set -euo pipefail
wine=$1 exe=$2 windows_gauges=$3 native=$4 panel=$5 work=$6

fail() { echo "parity_test: $*" >&2; exit 1; }
for f in "$native/panelhost" "$native/tests/parity/panel_parity"; do
    [ -x "$f" ] || fail "$f not found: build the native preset first (cmake --build --preset native)"
done

rm -rf "$work"
mkdir -p "$work"
# By day and at night (every filter of the lighting on both platforms):
# native.png, windows.png and difference.png, then the same with _night.
compare_lighting() { # SUFFIX RENDER-OPTIONS...
    local suffix=$1
    shift
    "$native/panelhost" render "$panel" --modules "$native/dist" -o "$work/native$suffix.png" "$@" >/dev/null ||
        fail "the native render failed"
    # Wine sees the Unix root as drive Z:.
    "$wine" "$exe" render "Z:$panel" --modules "Z:$windows_gauges" -o "Z:$work/windows$suffix.png" "$@" >/dev/null ||
        fail "the windows render failed"
    "$native/tests/parity/panel_parity" "$work/native$suffix.png" "$work/windows$suffix.png" "$panel" \
        "$native/dist" "$work/difference$suffix.png"
}
status=0
compare_lighting "" || status=1
compare_lighting _night --night || status=1
exit $status
