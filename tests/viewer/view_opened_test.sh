#!/usr/bin/env bash
# panelhost natively as panelhost.exe is opened on Windows: with no argument
# it opens the bundled panel live; with a module file's path its gauge
# alone; with a panel file's path (a file dropped on it) that panel, here one in a folder whose name is not valid UTF-8 (a
# Latin-1 "Flüge", as an old file system keeps it) with its title saved in
# Windows-1252, shown right in the window's title and the state dump.
#
# usage: view_opened_test.sh PANELHOST GAUGES WORKDIR
set -euo pipefail
here=$(dirname "$(realpath "$0")")
test_name=view_opened_test
gauges=$(realpath "$2")
source "$here/window_test.sh" "$1" "$3"
start_display

open_titled '^panelhost view - Main Panel' # no argument: the bundled panel
close_viewer
open_titled '^panelhost view - KORVcrs.gau' "$gauges/KORVcrs.gau" # a module file: its gauge alone
close_viewer

folder=$work/$'Fl\xfcge'
mkdir -p "$folder/panel"
cp -r "$gauges" "$folder/Gauges"
title="Übersicht Pilot"
sed "s/^Window00=.*/Window00=$title/" "$here/../../panels/panel.cfg" | iconv -f UTF-8 -t CP1252 >"$folder/panel/panel.cfg"
out=$("$panelhost" render "$folder" --modules "$folder/Gauges" -o "$folder/panel.png" 2>&1) || fail "render: $out"
expect_eq "render in a folder named in Latin-1" "$out" "wrote $folder/panel.png (700 x 375)"

# Dropped: the panel file's path alone (the gauges from the default folder).
# (xdotool's search matches no letter outside ASCII: the title is read back whole.)
open_titled "^panelhost view - .*bersicht Pilot" "$folder/panel/panel.cfg"
expect_eq "window title" "$(xdotool getwindowname "$window")" "panelhost view - $title - $work/Flüge/panel/panel.cfg"
close_viewer
echo "$test_name: passed"
