#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the browser edition: the core with Emscripten, the page checked by
# TypeScript and bundled by esbuild, into AUSGABE (build/web by default):
#   AUSGABE/seite/ to serve, AUSGABE/lesoplan.html to open from anywhere.
#   web/bauen.sh [AUSGABE]
set -euo pipefail
web=$(cd "$(dirname "$0")" && pwd)
ausgabe=$(mkdir -p "${1:-$web/../build/web}" && cd "${1:-$web/../build/web}" && pwd)

if ! command -v emcmake >/dev/null || [[ ! -d $web/node_modules ]]; then
  echo "bauen.sh: Emscripten oder die Pakete von npm fehlen; erst bash web/einrichten.sh" >&2
  exit 2
fi
# Debian's emscripten finds its JavaScript tools (acorn) only there.
export NODE_PATH=/usr/share/nodejs
# For the smallest download: optimised for size, a fifth smaller than for
# speed, and still far faster than a pupil types.
emcmake cmake -S "$web" -B "$ausgabe/kern" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel >/dev/null
cmake --build "$ausgabe/kern" -j"${LESOPLAN_JOBS:-6}"
(cd "$web" && node_modules/.bin/tsc -p .)
node "$web/bauen.mjs" "$ausgabe/kern" "$ausgabe"
echo "gebaut: $ausgabe/seite/ und $ausgabe/lesoplan.html"
