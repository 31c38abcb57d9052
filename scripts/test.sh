#!/usr/bin/env bash
# Sets everything up, then runs every test: the native suite (unit tests,
# scenarios against the shared objects, picture and window tests) and the
# scenarios under wine against the real Windows modules.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
ctest --preset native
ctest --preset windows
# The native build again under AddressSanitizer and UndefinedBehaviorSanitizer
# (clang): the same tests, the soak and the fuzz targets' kept inputs.
cmake --preset asan >/dev/null
cmake --build --preset asan
ctest --preset asan
