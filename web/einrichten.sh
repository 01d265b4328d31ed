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
fehlend=()
for paket in "${pakete[@]}"; do
  dpkg-query -W -f='${Status}' "$paket" 2>/dev/null | grep -q 'ok installed' || fehlend+=("$paket")
done
# Node.js and npm may come from elsewhere than Debian.
if command -v node >/dev/null && command -v npm >/dev/null; then
  mapfile -t fehlend < <(printf '%s\n' "${fehlend[@]}" | grep -vxE 'nodejs|npm' || true)
fi
if ((${#fehlend[@]})) && (($(id -u) != 0)); then
  echo "einrichten.sh: es fehlen ${fehlend[*]}; als root: apt-get install --no-install-recommends ${fehlend[*]}" >&2
  exit 2
fi
if ((${#fehlend[@]})); then
  echo "Installiere: ${fehlend[*]}"
  apt-get -o DPkg::Lock::Timeout=600 update -q
  DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y -q --no-install-recommends "${fehlend[@]}"
fi

# Exactly the versions of the lock file; no browser is downloaded, the
# tests drive the system's.
# esbuild needs no script of its own: its program comes as a package.
cd "$web"
npm ci --no-audit --no-fund --ignore-scripts
