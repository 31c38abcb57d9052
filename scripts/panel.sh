#!/usr/bin/env bash
# The README's first command: sets everything up, then opens the bundled panel
# live in a window. With no display (no DISPLAY or WAYLAND_DISPLAY) it draws
# the bundled panel to a PNG instead and says where. Extra arguments go to
# panelhost view (see build/native/panelhost view --help).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    exec build/native/panelhost view "$@"
fi

picture=build/native/panel.png
mapfile -t scene < <(grep '^--set ' docs/pictures/scene.txt | tr ' ' '\n')
build/native/panelhost render panels/panel.cfg "${scene[@]}" --updates 2 -o "$picture" >/dev/null
echo "panel: no display (neither DISPLAY nor WAYLAND_DISPLAY is set), so the bundled panel"
echo "panel: was drawn to $(pwd)/$picture instead of opening its window"
