#!/usr/bin/env bash
# The release zip unpacked where Windows users unpack it, under folder names
# with letters outside ASCII (Flüge, and the Cyrillic Полёты): panelhost.exe
# renders the bundled panel and an aircraft's (its background found), finds
# a module by its bare name, runs a
# scenario, and opens the panel live (a click on the HDG knob, read through
# the state dump). Panel files saved in Windows-1252 and in UTF-16 show their
# window titles right, in the state dump and on the window itself. A folder
# typed in quotes with its closing backslash is the folder. Then the
# double-click and the dropped file: panelhost.exe with no argument, and with
# a panel file's path alone, opens the live panel; one that ends in an error
# keeps its console open until a key is pressed.
#
# usage: named_folders_test.sh ZIP WORKDIR SCENARIO AIRCRAFT   (run by ctest under wine)
set -euo pipefail
here=$(dirname "$(realpath "$0")")/../viewer
test_name=named_folders_test
zip=$(realpath "$1") scenario=$(realpath "$3") aircraft=$(realpath "$4")
built=$(dirname "$zip")/panelhost.exe
source "$here/window_test.sh" --wine "$built" "$2"
start_display
top=$(basename "$zip" .zip)

host() { # ARGS...: panelhost.exe in the unpacked folder; what it says, less CRs, in $out
    out=$(wine ./panelhost.exe "$@" 2>&1) || fail "panelhost.exe $* failed: $out"
    out=${out//$'\r'/}
}

for folder in "Flüge" "Полёты"; do
    echo "in $folder"
    mkdir -p "$work/$folder"
    cd "$work/$folder"
    cmake -E tar xf "$zip" || fail "cannot unpack $zip into $folder"
    cd "$top"
    panelhost=$PWD/panelhost.exe
    cp "$scenario" "Szenario $folder.scn"

    host render 'panels\panel.cfg' -o "Bild $folder.png"
    expect_eq "render in $folder" "$out" "wrote Bild $folder.png (700 x 375)"
    # An aircraft folder beside it: its panel folder, panel file and background found.
    cp -r "$aircraft" "../Flugzeug $folder"
    host render "..\\Flugzeug $folder" -o aircraft.png
    [[ $out == *':29: module "skyclock" is not in the gauges folder'*'wrote aircraft.png (640 x 300)' ]] &&
        [ "$(grep -c . <<<"$out")" -eq 2 ] || fail "render of an aircraft folder in $folder: $out"
    host inspect KORVcrs
    [[ $out == *'gauge "KORVcrs"'* ]] || fail "inspect KORVcrs in $folder: $out"
    host run "Szenario $folder.scn"
    [[ $out == *"1 passed, 0 failed"* ]] || fail "run in $folder: $out"
    # A folder typed at the prompt as "...\Gauges\": the backslash before the
    # closing quote stays the folder's (the batch file keeps the line as typed).
    printf '@panelhost.exe render --modules "%%CD%%\\Gauges\\" panels\\panel.cfg -o typed.png\r\n' >typed.bat
    out=$(wine cmd /c typed.bat 2>&1) || fail "a quoted folder ending in a backslash in $folder: $out"
    expect_eq "a quoted folder ending in a backslash in $folder" "${out//$'\r'/}" "wrote typed.png (700 x 375)"

    open_titled '^panelhost view' view --dump-state state.txt
    state_is "HDG window at the start in $folder" 360 text_of KORVAP 2
    read -r x y < <(window_point KORVAP $((225 + 33 + 16)) $((76 + 16)))
    xdotool mousemove --window "$window" "$x" "$y" click 1
    state_is "HDG window after a click in $folder" 001 text_of KORVAP 2
    close_viewer
done

# ---- titles in the file's own encoding ----

# The bundled panel with a title of German letters, saved as an editor of
# the era saves it (Windows-1252) and as Notepad's "Unicode" (UTF-16 LE).
title="Übersicht Pilot"
sed "s/^Window00=.*/Window00=$title/" panels/panel.cfg | iconv -f UTF-8 -t CP1252 >panels/ansi.cfg
sed "s/^Window00=.*/Window00=$title/" panels/panel.cfg | iconv -f UTF-8 -t UTF-16 >panels/unicode.cfg
for file in ansi unicode; do
    # (xdotool's search matches no letter outside ASCII: the title is read back whole.)
    open_titled "^panelhost view - .*bersicht Pilot" view "panels\\$file.cfg" --dump-state state.txt
    expect_eq "window title of $file.cfg" "$(xdotool getwindowname "$window")" \
        "panelhost view - $title - panels\\$file.cfg"
    dump
    expect_eq "title of $file.cfg in the state" "$(field_rest 'panel_window 0 shown ' | cut -d' ' -f6-)" "$title"
    close_viewer
done

# ---- a double-click, and a panel file dropped on panelhost.exe ----

open_titled '^panelhost view - Main Panel' # no argument: the bundled panel
close_viewer
open_titled "^panelhost view - .*bersicht Pilot" "$PWD/panels/ansi.cfg"
close_viewer

# A double-click that ends in an error: panelhost.exe in a console of its own
# keeps it open, with the message, until a key is pressed.
wine start /wait panelhost.exe nosuch.cfg >start.log 2>&1 &
starter=$!
session_pids+=("$starter")
console=$(timeout 30 xdotool search --sync --onlyvisible --name 'panelhost.exe$' | head -n 1) ||
    fail "no console window for panelhost.exe started on its own"
sleep 2
kill -0 "$starter" 2>/dev/null || fail "the console closed before a key was pressed: $(cat start.log)"
# (Pressed again while it stays: under load the console may take the focus late.)
for _ in $(seq 10); do
    xdotool mousemove --window "$console" 20 20 click 1 key --window "$console" a 2>/dev/null || true
    for _ in $(seq 20); do kill -0 "$starter" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$starter" 2>/dev/null || break
done
kill -0 "$starter" 2>/dev/null && fail "the console stayed open after a key"
echo "$test_name: passed"
