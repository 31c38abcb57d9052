#!/usr/bin/env bash
# Sets everything up, then runs every test: the native suite (unit tests,
# scenarios against the shared objects, picture and window tests) and the
# scenarios under wine against the real Windows modules.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
ctest --preset native
ctest --preset windows
