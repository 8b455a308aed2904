#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Tevora need, when any is missing.
# Usage: scripts/install-deps.sh [run|test|format]
set -euo pipefail

build_pkgs=(build-essential cmake pkg-config qt6-base-dev libgl-dev libgtest-dev libgmock-dev
            googletest libbenchmark-dev libx11-dev fonts-dejavu-core
            libcli11-dev libcsv-dev nlohmann-json3-dev  # the data command tevora
            librsvg2-bin dpkg-dev)  # the icons drawn from their SVG; the package's dependencies
run_pkgs=(alsa-utils cups-client shared-mime-info desktop-file-utils python3)
test_pkgs=(xvfb xauth x11-utils x11-apps xdotool imagemagick desktop-file-utils shared-mime-info libglib2.0-bin
  at-spi2-core dbus-daemon  # the end-to-end tests read list lines as a screen reader does (AT-SPI, gdbus)
  lintian appstream man-db xdg-utils bash-completion  # the package's checks
  chromium chromium-driver)  # the report opened in a real browser

want=("${build_pkgs[@]}" "${run_pkgs[@]}")
[ "${1:-run}" = test ] && want+=("${test_pkgs[@]}")
[ "${1:-run}" = format ] && want=(clang-format)

missing=()
for p in "${want[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
