#!/usr/bin/env bash
# Unpacks the release zip into an empty folder and uses it as a Windows user
# would: the files where INSTALL.txt says, each binary's version resource,
# and the unpacked panelhost.exe run from its own folder under wine, finding
# the gauges in the Gauges folder and the segment font beside it. (The
# window test then drives the unpacked panelhost.exe view.)
#
# usage: package_test.sh ZIP VERSION WORKDIR SCENARIO GAUGE_FILE...
set -euo pipefail
zip=$1 version=$2 work=$3 scenario=$4
shift 4

fail() { echo "package_test: $*" >&2; exit 1; }

rm -rf "$work"
mkdir -p "$work"
cmake -E chdir "$work" cmake -E tar xf "$zip" || fail "cannot unpack $zip"
top=$(basename "$zip" .zip)
cd "$work/$top" || fail "the zip has no top folder $top"

expected=$( (printf '%s\n' DSEG-LICENSE.txt DSEG7Classic-Regular.ttf INSTALL.txt docs/panel_files.md docs/rendering.md \
        docs/scenarios.md panelhost.exe panels/panel.cfg
    printf 'Gauges/%s\n' "$@") | LC_ALL=C sort)
files=$(find . -type f | sed 's|^\./||' | LC_ALL=C sort)
[ "$files" = "$expected" ] || fail "unexpected contents:
$files"

# Every text file with CR LF line ends, none bare.
for text in INSTALL.txt DSEG-LICENSE.txt panels/panel.cfg docs/*.md; do
    [ "$(tr -cd '\n' <"$text" | wc -c)" -eq "$(grep -c $'\r$' "$text")" ] || fail "$text has line ends other than CR LF"
done

# The version resource's strings are UTF-16 in the file.
for binary in panelhost.exe Gauges/*; do
    info=$(strings -el "$binary" | tr '\n' '|')
    [[ $info == *"|ProductVersion|$version|"* ]] || fail "$binary carries no version $version"
    [[ $info == *"|FileDescription|"* ]] || fail "$binary carries no file description"
done

# Its application manifest: aware of each monitor's scale, common controls 6.
manifest=$(strings panelhost.exe | sed -n '/<assembly/,/<\/assembly>/p')
[[ $manifest == *"<dpiAwareness"*"PerMonitorV2"* && $manifest == *"Microsoft.Windows.Common-Controls"* ]] ||
    fail "panelhost.exe carries no manifest declaring per-monitor DPI awareness and common controls: $manifest"

# panelhost.exe needs nothing but the system's own DLLs (no compiler runtime, SDL or Cairo).
imports=$(i686-w64-mingw32-objdump -p panelhost.exe | sed -n 's/^\s*DLL Name: //p' | tr a-z A-Z | LC_ALL=C sort | tr '\n' ' ')
[ "$imports" = "GDI32.DLL KERNEL32.DLL MSVCRT.DLL USER32.DLL WINMM.DLL " ] || fail "panelhost.exe imports $imports"

run() { # what it says, less the console's CRs, is kept in $out
    out=$(wine ./panelhost.exe "$@" 2>&1) || fail "panelhost.exe $* failed: $out"
    out=${out//$'\r'/}
}
run inspect 'Gauges\KORVAP.gau'
[[ $out == *KORVAP* ]] || fail "inspect does not name the gauge: $out"
run run "Z:$scenario"
[[ $out == *"1 passed, 0 failed"* ]] || fail "the scenario did not pass from the Gauges folder: $out"
# The bundled panel with every face it names: nothing said but what was written.
run render 'panels\panel.cfg' -o panel.png
[ "$out" = "wrote panel.png (700 x 375)" ] || fail "render of the bundled panel said: $out"
# Without the segment font beside it: one warning, those texts in the stand-in.
mv DSEG7Classic-Regular.ttf elsewhere.ttf
run render 'panels\panel.cfg' -o panel.png
mv elsewhere.ttf DSEG7Classic-Regular.ttf
[[ $out == *'DSEG7Classic-Regular.ttf: font "ZovaviZerizad" drawn in Arial'*'wrote panel.png'* ]] ||
    fail "render without the segment font said: $out"
[ "$(grep -c . <<<"$out")" -eq 2 ] || fail "render without the segment font said more than one warning: $out"
echo "package_test: passed ($work/$top)"
