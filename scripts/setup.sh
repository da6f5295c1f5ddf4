#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need; silent when all are present.
# Recommended packages are never installed, so each one needed is named here;
# scripts/check-fresh-machine.sh proves the list on a minimal Debian 12.
set -euo pipefail

packages=(
  # the build: compilers (clang also for the fuzz targets and their runtime), CMake and Ninja
  build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev
  # libraries of the game and of the asset tools
  libsdl2-dev libpng-dev libturbojpeg0-dev libfreetype-dev libfontconfig-dev
  libvorbis-dev libboost-dev libcairo2-dev
  # test and benchmark frameworks
  libgtest-dev libgmock-dev libbenchmark-dev
  # the game at run time: the text faces it finds (and the tests draw with), the desktop's opener
  fonts-dejavu-core fonts-liberation2 xdg-utils
  # the end-to-end tests: an X server, the core fonts of SDL's message box, clicks, Xlib for pictures,
  # a window manager for full screen and the maximize box
  xvfb xfonts-base xdotool libx11-dev openbox
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
