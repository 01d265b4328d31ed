#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what building and testing the browser edition need on Debian 12:
# Emscripten, the three engines with their drivers, Xvfb, and the pinned
# packages of npm (web/package-lock.json). Debian's packages need root;
# what is there already is left alone.
set -euo pipefail
web=$(cd "$(dirname "$0")" && pwd)

pakete=(emscripten nodejs npm cmake ninja-build chromium firefox-esr webkit2gtk-driver xvfb)
# Node.js and npm may come from elsewhere than Debian.
if command -v node >/dev/null && command -v npm >/dev/null; then
  mapfile -t pakete < <(printf '%s\n' "${pakete[@]}" | grep -vxE 'nodejs|npm')
fi
bash "$web/../tools/pakete.sh" "${pakete[@]}"

# Exactly the versions of the lock file; no browser is downloaded, the
# tests drive the system's.
# esbuild needs no script of its own: its program comes as a package.
cd "$web"
npm ci --no-audit --no-fund --ignore-scripts
