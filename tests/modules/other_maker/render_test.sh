#!/usr/bin/env bash
# Draws the other maker's heading box through panelhost.exe render under wine
# at three times its size, heading 360 with the AP off and heading 1 with it
# on, and checks the pictures: the text box and the light change, nothing
# else does, and the text box has ink in both.
#
# usage: render_test.sh PANELHOST.EXE MODULE WORKDIR
set -euo pipefail
panelhost=$1 module=$2 work=$3

fail() { echo "render_test: $*" >&2; exit 1; }

rm -rf "$work"
mkdir -p "$work"
cd "$work"
wine "$panelhost" render "Z:$module" --width 192 --set 0x6B=360 -o before.png >/dev/null || fail "render failed"
wine "$panelhost" render "Z:$module" --width 192 --set 0x6B=1 --set 0x67=1 -o after.png >/dev/null ||
    fail "render failed"

changed() { # GEOMETRY: pixels that differ between the two pictures there
    convert before.png -crop "$1" +repage a.png
    convert after.png -crop "$1" +repage b.png
    compare -metric AE a.png b.png null: 2>&1 || true
}
inked() { # PICTURE GEOMETRY: pixels brighter than the text box's black
    convert "$1" -crop "$2" +repage -threshold 50% -format '%[fx:int(mean*w*h)]' info:
}

text_box=120x60+36+12 light=24x24+132+102
[ "$(changed "$text_box")" -gt 100 ] || fail "the heading text did not change"
[ "$(changed "$light")" -eq 576 ] || fail "the AP light did not change whole"
# Everything outside those two boxes: blank them in both and compare the rest.
for picture in before after; do
    convert "$picture.png" -fill black -draw "rectangle 36,12 155,71" -draw "rectangle 132,102 155,125" \
        "$picture-rest.png"
done
rest=$(compare -metric AE before-rest.png after-rest.png null: 2>&1 || true)
[ "$rest" -eq 0 ] || fail "$rest pixels changed outside the text box and the light"
for picture in before after; do
    [ "$(inked "$picture.png" "$text_box")" -gt 200 ] || fail "no text drawn in $picture.png"
done
echo "render_test: passed ($work)"
