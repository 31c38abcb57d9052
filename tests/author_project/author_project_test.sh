#!/usr/bin/env bash
# A gauge author's own project against the installed framework package, from
# outside this project's tree: the flap indicator (examples/flap_indicator)
# configured with find_package(PanelGauges), built once as it is and once
# with its pointer's travel halved (-DFLAP_POINTER_TRAVEL=40), its scenario
# run with the installed panelhost, and a recorded session replayed: against
# the unchanged gauge it passes, against the changed one it fails at the
# picture check with the difference picture written.
#
# usage: author_project_test.sh native BUILD EXAMPLE WORKDIR
#        author_project_test.sh windows BUILD EXAMPLE WORKDIR   (the DLL, under wine)
# Natively the session is recorded here, in the viewer under Xvfb; under
# wine the one recorded natively beside the example (tests/recorded) replays.
set -euo pipefail
here=$(dirname "$(realpath "$0")")
target=$1
build=$(realpath "$2")
example=$(realpath "$3")
work=$4
test_name=author_project_test
fail() {
    echo "$test_name: $*" >&2
    exit 1
}
rm -rf "$work"
mkdir -p "$work"
cd "$work"

cmake --install "$build" --component framework --prefix "$work/prefix" >install.log || fail "install: $(cat install.log)"
package=$work/prefix/share/PanelGauges/cmake
configure=(-G Ninja -DCMAKE_BUILD_TYPE=Release)
runner=()
modules() { echo "$work/$1/gauges"; }
if [ "$target" = windows ]; then
    configure+=(-DCMAKE_TOOLCHAIN_FILE="$package/i686-w64-mingw32.cmake" -DPanelGauges_DIR="$package")
    panelhost=$work/prefix/bin/panelhost.exe
    runner=(wine)
    modules() { echo "Z:$work/$1/gauges"; }
else
    configure+=(-DCMAKE_PREFIX_PATH="$work/prefix")
    panelhost=$work/prefix/bin/panelhost
fi
# The example's source is copied, so that its first build draws its bitmaps
# afresh into the copy, as an author's first build does.
cp -r "$example" source
rm -f source/bitmaps/*.bmp
for variant in unchanged moved; do
    flags=()
    [ $variant = moved ] && flags=(-DCMAKE_CXX_FLAGS=-DFLAP_POINTER_TRAVEL=40)
    if [ "$target" = windows ]; then cp "$example"/bitmaps/*.bmp source/bitmaps/; fi
    cmake -S source -B $variant "${configure[@]}" "${flags[@]}" >$variant.log 2>&1 || fail "configure $variant: $(cat $variant.log)"
    cmake --build $variant >>$variant.log 2>&1 || fail "build $variant: $(cat $variant.log)"
    [ -f $variant/gauges/flaps.gau ] || fail "no flaps.gau in $variant/gauges"
done
if [ "$target" != windows ]; then
    out=$(ctest --test-dir unchanged 2>&1) || fail "the author's own tests: $out"
    # A bitmap the .rc names that the artwork program does not draw, and one
    # that nothing draws: one line naming it.
    cp -r source undrawn
    echo '4000 BITMAP "bitmaps/4000.bmp"' >>undrawn/flaps.rc
    rm -f undrawn/bitmaps/*.bmp
    cmake -S undrawn -B undrawn_build "${configure[@]}" >undrawn.log 2>&1 || fail "configure: $(cat undrawn.log)"
    cmake --build undrawn_build >>undrawn.log 2>&1 && fail "a bitmap nothing draws built"
    grep -q '^  flaps.rc names bitmaps/4000.bmp, which flaps_draw does not draw$' undrawn.log ||
        fail "an undrawn bitmap's message: $(cat undrawn.log)"
    sed -i '/add_gauge_bitmaps/d' undrawn/CMakeLists.txt
    cmake -S undrawn -B unmade_build "${configure[@]}" >unmade.log 2>&1 && fail "a bitmap nothing makes configured"
    grep -q '^  flaps.rc names bitmaps/4000.bmp, but nothing draws it$' unmade.log ||
        fail "an unmade bitmap's message: $(cat unmade.log)"
    cmp -s source/bitmaps/1000.bmp "$example/bitmaps/1000.bmp" || fail "the first build drew other bitmaps than the committed ones"
fi

run() { # MODULES-VARIANT FILE...: panelhost run, its output with LF line ends
    local variant=$1
    shift
    "${runner[@]}" "$panelhost" run --modules "$(modules "$variant")" "$@" 2>&1 | tr -d '\r'
}
out=$(run unchanged source/tests/flaps.scn) || fail "the example's scenario: $out"
[ "$(tail -n 1 <<<"$out")" = "1 passed, 0 failed" ] || fail "the example's scenario: $out"

if [ "$target" = windows ]; then
    cp -r "$example/tests/recorded" session
else
    source "$here/../viewer/viewer_session.sh"
    close_key=Escape
    start_display
    mkdir session
    start_viewer unchanged/gauges/flaps.gau --record session/session.scn
    source "$here/record_flaps_session.sh"
    close_viewer
fi
grep -q '^expect picture session.flaps.gau.png$' session/session.scn || fail "the session checks no picture"
out=$(run unchanged session/session.scn) || fail "the recorded session against the unchanged gauge: $out"
[ "$out" = "1 passed, 0 failed" ] || fail "the recorded session against the unchanged gauge: $out"
out=$(run moved session/session.scn) && fail "the recorded session passed against the moved pointer: $out"
grep -q 'session.scn:[0-9]*: the picture differs from .*session.flaps.gau.png in [0-9]* pixels' <<<"$out" ||
    fail "the moved pointer's replay: $out"
[ -f session/session.flaps.gau.diff.png ] || fail "no difference picture written"
echo "$test_name: $target passed"
