#!/usr/bin/env bash
# The README's first command: sets everything up, then opens the bundled panel
# live in a window. With no display (no DISPLAY or WAYLAND_DISPLAY) it draws
# the bundled panel to a PNG instead and says where. Extra arguments go to
# panelhost view (see build/native/panelhost view --help).
#
# With --windows it does the same with the real Windows DLLs: panelhost.exe
# under wine, in the build's own wine prefix (build/windows/wineprefix, made
# on first use with the tests' font settings).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

host=(build/native/panelhost) build=build/native
if [ "${1:-}" = --windows ]; then
    shift
    build=build/windows
    export WINEPREFIX="$PWD/$build/wineprefix" WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=
    if [ ! -d "$WINEPREFIX" ]; then
        echo "panel: making the wine prefix $WINEPREFIX (once, about 20 s)"
        cmake -DWINE="$(command -v wine)" -DPANELHOST="$build/panelhost.exe" -P tests/scenarios/make_wine_prefix.cmake
    fi
    host=(wine "$build/panelhost.exe")
fi

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    exec "${host[@]}" view "$@"
fi

picture=$build/panel.png
mapfile -t scene < <(grep '^--set ' docs/pictures/scene.txt | tr ' ' '\n')
"${host[@]}" render panels/panel.cfg "${scene[@]}" --updates 2 -o "$picture" >/dev/null
echo "panel: no display (neither DISPLAY nor WAYLAND_DISPLAY is set), so the bundled panel"
echo "panel: was drawn to $(pwd)/$picture instead of opening its window"
