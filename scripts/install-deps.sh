#!/bin/bash
# Installs what building, running and testing Tellura needs on Debian 12.
# Does nothing when everything is already there.
set -euo pipefail
packages=(
    build-essential cmake pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev qt6-svg-dev
    libpng-dev libx11-dev libxtst-dev libxdamage-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    fonts-dejavu-core fonts-dejavu-extra
    xvfb xdotool imagemagick desktop-file-utils lintian groff-base
    qt6-tools-dev qt6-l10n-tools locales python3
    dbus at-spi2-core python3-pyatspi gir1.2-atspi-2.0
    clang libclang-rt-14-dev
    poppler-utils xdg-utils shared-mime-info libglib2.0-bin
    libeigen3-dev libsegyio-dev python3-segyio
)
exec "$(dirname "$0")/apt-install-missing.sh" "${packages[@]}"
