#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what building, running and testing Lesoplan need on Debian 12,
# then configures and builds into build/. Run as root on a fresh machine;
# packages already present are left alone.
set -euo pipefail
cd "$(dirname "$0")/.."

pakete=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-dev-tools
        libgtest-dev libbenchmark-dev libicu-dev fonts-liberation2 fonts-dejavu-core
        qt6-translations-l10n xvfb openbox xdotool xclip x11-utils imagemagick
        dpkg-dev file lintian desktop-file-utils appstream man-db gzip poppler-utils
        qt6-speech-dev qt6-declarative-dev qt6-speech-speechd-plugin
        speech-dispatcher speech-dispatcher-espeak-ng espeak-ng pulseaudio pulseaudio-utils strace
        at-spi2-core python3-pyatspi dbus-daemon libreoffice-calc-nogui orca locales "$@")
bash tools/pakete.sh "${pakete[@]}"

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build
