#!/bin/bash
# render --screen: each panel window where the placement rules put it on the
# screen, read back from the picture's pixels. The windows are plain colours
# (a design size and a background colour, no gauge), so each box shows
# exactly where it lies; the last case draws a panel file with a bad line of
# every kind.
#
#   screen_view_test.sh [--wine] PANELHOST WORK
set -euo pipefail
runner=()
if [ "$1" = --wine ]; then
    runner=(wine)
    shift
fi
panelhost=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
cd "$work"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

desktop=2E4A62 # the desktop colour
around=161618  # a window's own colour around a panel of other proportions

# render PANEL ARGS...: panelhost render --screen ... -o view.png; its output in out.txt.
render() {
    local panel=$1
    shift
    "${runner[@]}" "$panelhost" render "$panel" -o view.png "$@" >out.txt 2>&1 && status=0 || status=$?
    tr -d '\r' <out.txt >out.tmp && mv out.tmp out.txt
}

# RRGGBB (a PNG with an alpha channel gives RRGGBBAA).
pixel() { convert view.png -format "%[hex:p{$1,$2}]" info: | cut -c1-6; }

expect_pixel() { # X Y COLOUR WHAT
    local got
    got=$(pixel "$1" "$2")
    [ "$got" = "$3" ] || fail "$4: pixel ($1, $2) is $got, not $3"
}

# expect_box NAME X Y W H COLOUR: the box's corners show COLOUR, and the
# desktop shows just outside each side that is on the screen.
expect_box() {
    local name=$1 x=$2 y=$3 w=$4 h=$5 colour=$6 size right bottom
    size=$(identify -format '%w %h' view.png)
    read -r sw sh <<<"$size"
    right=$((x + w - 1))
    bottom=$((y + h - 1))
    for corner in "$x $y" "$right $y" "$x $bottom" "$right $bottom"; do
        expect_pixel $corner "$colour" "$name"
    done
    [ "$x" -gt 0 ] && expect_pixel $((x - 1)) "$y" "$desktop" "$name, left of it"
    [ "$y" -gt 0 ] && expect_pixel "$x" $((y - 1)) "$desktop" "$name, above it"
    [ $((right + 1)) -lt "$sw" ] && expect_pixel $((right + 1)) "$bottom" "$desktop" "$name, right of it"
    [ $((bottom + 1)) -lt "$sh" ] && expect_pixel "$right" $((bottom + 1)) "$desktop" "$name, below it"
    return 0
}

expect_written() { # W H
    [ "$status" = 0 ] || fail "render exited $status: $(cat out.txt)"
    grep -q "^wrote view.png ($1 x $2)$" out.txt || fail "no picture of $1 x $2: $(cat out.txt)"
}

# window NN KEYS...: a [WindowNN] section of plain colour.
window() {
    printf '[Window%s]\n' "$1"
    shift
    printf '%s\n' "$@"
}

# position 0 .. 8: a 3 x 3 grid of the screen, each window at its design size.
{
    for p in 0 1 2 3 4 5 6 7 8; do
        window "0$p" size_mm=40,30 "position=$p" visible=1 "background_color=$((p * 20 + 10)),0,0"
    done
} >grid.cfg
render grid.cfg --screen 400x300
expect_written 400 300
xs=(0 180 360)
ys=(0 135 270)
for p in 0 1 2 3 4 5 6 7 8; do
    expect_box "position=$p" "${xs[p % 3]}" "${ys[p / 3]}" 40 30 "$(printf '%02X0000' $((p * 20 + 10)))"
done

# window_pos and window_size as fractions of the screen; a window without
# window_size at its design size times --scale; a hidden window not drawn.
{
    window 00 size_mm=100,60 window_pos=0.1,0.2 window_size=0.5,0.4 visible=1 background_color=0,0,255
    window 01 size_mm=20,12 window_size=0.25,0.2 position=2 visible=1 background_color=0,255,0
    window 02 size_mm=40,30 window_pos=0.65,0.7 visible=1 background_color=255,255,0
    window 03 size_mm=40,30 position=8 visible=0 background_color=255,0,255
    window 04 size_mm=40,30 visible=1 background_color=0,255,255
} >fractions.cfg
render fractions.cfg --screen 400x300 --scale 2
expect_written 400 300
# Window 00 at (40, 60), 200 x 120, but for its bottom-right corner (the centred window's).
for point in "40 60 0000FF" "239 60 0000FF" "40 179 0000FF" "39 60 $desktop" "40 59 $desktop" "240 60 $desktop" \
    "40 180 $desktop"; do
    expect_pixel $point "window_pos and window_size"
done
expect_box "window_size, position=2" 300 0 100 60 00FF00
expect_box "window_pos at --scale 2" 260 210 80 60 FFFF00
expect_pixel 399 299 "$desktop" "the hidden window"
# Centred at --scale 2, above window 00, which it overlaps.
expect_pixel 160 120 00FFFF "centred at --scale 2"
expect_pixel 239 179 00FFFF "centred at --scale 2"
expect_pixel 159 120 0000FF "window 00 beside the centred window"

# Moved onto the screen: past the right and bottom edges; wider than the
# screen, made its width with the panel fitted inside, proportions kept.
{
    window 00 size_mm=40,40 window_pos=0.9,0.9 window_size=0.3,0.3 visible=1 background_color=255,0,0
    window 01 size_mm=600,100 position=3 visible=1 background_color=0,0,255
    window 02 size_mm=50,50 position=6 visible=1 background_color=0,255,0
} >onto.cfg
render onto.cfg --screen 400x300
expect_written 400 300
expect_box "past the edges" 280 210 120 90 "$around"
for point in "295 210 FF0000" "294 210 $around" "384 299 FF0000" "385 299 $around"; do
    expect_pixel $point "past the edges, its panel fitted"
done
expect_box "wider than the screen" 0 100 400 100 "$around"
for point in "0 116 0000FF" "0 115 $around" "399 182 0000FF" "399 183 $around"; do
    expect_pixel $point "wider than the screen, its panel fitted"
done
expect_box "position=6" 0 250 50 50 00FF00

# A bad line of every kind: each a warning naming it, in line order, and the
# rest drawn (the gauge of a module the folder lacks as its outline).
cat >bad.cfg <<'EOF'
[Window Titles]
Window00=Main
Window01=Broken
Window02=Side
[Window00]
size_mm=100,60
background_color=0,0,255
visible=1
gauge00=KORVAP!KORVAP, 0, 0
gauge01=elsewhere!CLOCK, 10, 10, 20
position=north
position=4
this line is no key
[Window01]
size_mm=300,0
visible=1
[Window02]
size_mm=40,30
visible=1
window_pos=2,0
window_size=0.1,0.1
position=0
background_color=0,255,0
EOF
mkdir -p gauges
render bad.cfg --screen 400x300 --modules gauges
expect_written 400 300
warnings=$(grep -v '^wrote' out.txt | sed 's/gauges folder .*;/gauges folder;/')
expected='bad.cfg:9: gauge00: expected module!gauge, x, y, width[, height], got "KORVAP!KORVAP, 0, 0" (the gauge is left out)
bad.cfg:10: module "elsewhere" is not in the gauges folder; elsewhere!CLOCK is drawn as an outline
bad.cfg:11: position "north" is not a number (read past)
bad.cfg:12: position given twice in [Window00] (first on line 11) (read past)
bad.cfg:13: not a [section], key=value or comment line (read past)
bad.cfg:15: size_mm height 0 is not between 1 and 16384 ([Window01] is left out)
bad.cfg:20: window_pos 2,0 is not between 0 and 1 (a fraction of the screen) (read past)'
[ "$warnings" = "$expected" ] || fail "the warnings were
$warnings
not
$expected"
expect_box "main window, centred" 150 120 100 60 0000FF
expect_box "window_size, position=0 after a bad window_pos" 0 0 40 30 00FF00
render bad.cfg --screen 400x300 --modules gauges --strict
[ "$status" = 1 ] || fail "--strict exited $status"
echo "screen view: all cases passed"
