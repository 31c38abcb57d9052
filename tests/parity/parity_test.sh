#!/usr/bin/env bash
# Draws the bundled panel twice, with panelhost.exe under wine from the real
# DLLs and with the native panelhost from the shared objects, and compares the
# two pictures outside the text boxes. The pictures (native.png, windows.png,
# difference.png) stay in WORKDIR.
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
"$native/panelhost" render "$panel" --modules "$native/dist" -o "$work/native.png" >/dev/null ||
    fail "the native render failed"
# Wine sees the Unix root as drive Z:.
"$wine" "$exe" render "Z:$panel" --modules "Z:$windows_gauges" -o "Z:$work/windows.png" >/dev/null ||
    fail "the windows render failed"
"$native/tests/parity/panel_parity" "$work/native.png" "$work/windows.png" "$panel" "$native/dist" \
    "$work/difference.png"
