#!/usr/bin/env bash
# Installs every Debian package the project needs (once), then configures and
# builds both presets. Safe to run again: it only installs what is missing.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  cmake ninja-build g++ pkg-config
  g++-mingw-w64-i686-posix binutils-mingw-w64-i686
  wine wine32:i386
  libcairo2-dev libsdl2-dev libx11-dev libfontconfig-dev fonts-liberation fonts-dseg libstb-dev
  googletest libgtest-dev libbenchmark-dev
  xvfb xdotool x11-apps imagemagick
  clang libclang-rt-14-dev
)

as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  dpkg --print-foreign-architectures | grep -qx i386 || as_root dpkg --add-architecture i386
  as_root apt-get update -qq
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

for preset in native windows; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
done
