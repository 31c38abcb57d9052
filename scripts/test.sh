#!/usr/bin/env bash
# Sets everything up, then runs every test: the native suite (unit tests,
# scenarios against the shared objects, picture and window tests), the
# scenarios and window tests under wine against the real Windows modules, and
# the native build again under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

# A test that fails is run once more on its own and must pass then. The window
# tests drive a real window under Xvfb (and wine), where a key can still be
# lost about once in a few thousand; a fault in the code fails both runs.
run_suite() {
  ctest --preset "$1" && return 0
  echo "test: running the failed tests of the $1 suite once more"
  ctest --preset "$1" --rerun-failed
}

run_suite native
run_suite windows
cmake --preset asan >/dev/null
cmake --build --preset asan
run_suite asan
