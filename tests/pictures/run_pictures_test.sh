# panelhost run's picture checks and JUnit report, end to end:
#   [--wine] PANELHOST MODULES_DIR WORKDIR
# A missing picture fails and says how to make it; --write-pictures writes it;
# the same state then passes; another state fails at the picture line with the
# count and first pixel, and the actual and difference pictures beside it;
# --junit writes one test case per file with the failure's line and message.
set -u -o pipefail
runner=()
if [ "${1:-}" = --wine ]; then
    runner=(wine)
    shift
fi
panelhost=$(realpath "$1")
modules=$2
work=$3
fail() {
    echo "pictures: $*" >&2
    exit 1
}
rm -rf "$work"
mkdir -p "$work/pictures"
cd "$work"
if [ ${#runner[@]} -gt 0 ]; then modules=Z:$modules; fi
run() { # under wine the lines end in CR LF
    "${runner[@]}" "$panelhost" run --modules "$modules" "$@" 2>errors.txt | tr -d '\r'
    local status=$?
    sed -i 's/\r$//' errors.txt
    return $status
}

scene() { # SLIDER_VALUE: the plain probe with its text checked, then its picture
    printf 'load probe_plain.gau\nset 0x6B 7\nset 0x80 %s\nupdate\nexpect text 1 "007"\nexpect picture pictures/plain.png\n' "$1"
}
scene 1000 >plain.scn

out=$(run plain.scn) && fail "a missing picture passed: $out"
grep -q '^plain.scn:6: .*pictures/plain.png: cannot read the picture: .* (panelhost run --write-pictures writes it)' errors.txt ||
    fail "a missing picture's message: $(cat errors.txt)"

out=$(run --write-pictures plain.scn) || fail "--write-pictures failed: $(cat errors.txt)"
[ -f pictures/plain.png ] || fail "--write-pictures wrote no picture: $out"
case $out in *"plain.scn:6: wrote pictures/plain.png"*) ;; *) fail "--write-pictures did not say what it wrote: $out" ;; esac
out=$(run plain.scn) || fail "the picture just written does not pass: $(cat errors.txt)"
[ "$out" = "1 passed, 0 failed" ] || fail "summary: $out"
# A picture that passes is left as it is.
touch -d '2000-01-01' pictures/plain.png
run --write-pictures plain.scn >/dev/null || fail "--write-pictures over a passing picture failed"
[ "$(date -r pictures/plain.png +%Y)" = 2000 ] || fail "--write-pictures rewrote a picture that passes"

# The slider drawn 10 pixels higher: the picture check fails there.
scene 2000 >moved.scn
out=$(run moved.scn) && fail "a moved slider passed: $out"
grep -q '^moved.scn:6: the picture differs from pictures/plain.png in [0-9]* pixels, the first at ([0-9]*, [0-9]*): expected 0x[0-9A-F]*, got 0x[0-9A-F]* (wrote pictures/plain.actual.png and pictures/plain.diff.png)$' errors.txt ||
    fail "a moved slider's message: $(cat errors.txt)"
[ -f pictures/plain.actual.png ] && [ -f pictures/plain.diff.png ] || fail "no actual or difference picture written"
run plain.scn >/dev/null || fail "the unchanged scene fails after the moved one: $(cat errors.txt)"
[ -f pictures/plain.diff.png ] && fail "the difference picture outlived a pass"

# JUnit: a pass, a failure and a file that cannot be parsed.
printf 'load probe_plain.gau\nexpect txt 1 "007"\n' >typo.scn
run --junit report.xml plain.scn moved.scn typo.scn >summary.txt
[ "$(cat summary.txt)" = "1 passed, 2 failed" ] || fail "summary beside --junit: $(cat summary.txt)"
python3 - report.xml <<'PY' || fail "the JUnit report lacks what the schema requires"
import sys, xml.etree.ElementTree as ET
root = ET.parse(sys.argv[1]).getroot()
def need(element, *names):
    for name in names:
        assert element.get(name) is not None, f"<{element.tag}> without {name}"
assert root.tag == "testsuites", root.tag
suites = root.findall("testsuite")
assert len(suites) == 1, len(suites)
suite = suites[0]
need(suite, "name", "tests", "failures", "errors", "time", "timestamp", "hostname")
assert [child.tag for child in suite if child.tag != "testcase"] == ["properties", "system-out", "system-err"]
assert (suite.get("tests"), suite.get("failures"), suite.get("errors")) == ("3", "1", "1"), suite.attrib
cases = suite.findall("testcase")
assert [c.get("name") for c in cases] == ["plain", "moved", "typo"], [c.get("name") for c in cases]
for c in cases:
    need(c, "name", "classname", "time")
    float(c.get("time"))
assert list(cases[0]) == []
failure = cases[1].find("failure")
need(failure, "message", "type")
assert failure.text.startswith("moved.scn:6: the picture differs from"), failure.text
error = cases[2].find("error")
need(error, "message", "type")
assert error.get("message") == 'typo.scn:2: cannot parse: expect txt 1 "007"', error.get("message")
PY
out=$(run --junit no/such/folder/report.xml plain.scn)
status=$?
[ $status -eq 2 ] || fail "an unwritable report: status $status"
grep -q '^no/such/folder/report.xml: cannot write the report: ' errors.txt || fail "unwritable report: $(cat errors.txt)"
echo "pictures: all checks passed"
