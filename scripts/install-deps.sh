#!/bin/bash
# Installs the Debian packages that building, running and testing need; quiet and quick when all are there.
set -euo pipefail
packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-qpa-plugins libxcb1-dev libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev clang-format
  xvfb xauth jwm xdotool wmctrl x11-utils imagemagick
  weston xwayland qt6-wayland dbus at-spi2-core python3-gi gir1.2-atspi-2.0
  fonts-liberation fonts-dejavu-core
  appstream desktop-file-utils dpkg-dev file
  ${TERVANE_EXTRA_PACKAGES:-}
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
