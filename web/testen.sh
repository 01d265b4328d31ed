#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the browser edition and runs its scenario in the three engines,
# headless Chromium, Firefox ESR and WebKitGTK, one after the other; then
# plays the same answers through the page and through the desktop's session
# (web/pruefen/gleichheit.mjs, the desktop's side built without Qt in
# build/web/desktop), and says how large the single file is. Fails if any
# of it fails.
#   web/testen.sh [chromium|firefox|webkit ...]
# As root with CI set, what is missing is installed first (web/einrichten.sh).
set -euo pipefail
web=$(cd "$(dirname "$0")" && pwd)
ausgabe=$web/../build/web

if [[ -n ${CI:-} && $(id -u) -eq 0 ]]; then
  bash "$web/einrichten.sh"
fi
bash "$web/bauen.sh" "$ausgabe"

engines=("$@")
((${#engines[@]})) || engines=(chromium firefox webkit)
fehler=()
for engine in "${engines[@]}"; do
  start=$(date +%s%N)
  if node "$web/pruefen/szenario.mjs" "$engine" "$ausgabe"; then
    echo "$engine: $(( ($(date +%s%N) - start) / 1000000 )) ms im Ganzen"
  else
    fehler+=("$engine")
  fi
done

# The desktop's session with the same script, built from the same core.
if cmake -S "$web/.." -B "$ausgabe/desktop" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DLESOPLAN_FENSTER=OFF -DLESOPLAN_BENCH=OFF >/dev/null &&
  cmake --build "$ausgabe/desktop" --target web_spielskript -j"${LESOPLAN_JOBS:-6}" >/dev/null; then
  start=$(date +%s%N)
  if node "$web/pruefen/gleichheit.mjs" "$ausgabe" "$ausgabe/desktop/tests/web_spielskript"; then
    echo "gleichheit: $(( ($(date +%s%N) - start) / 1000000 )) ms im Ganzen"
  else
    fehler+=(gleichheit)
  fi
else
  echo "web/testen.sh: das Spielskript des Desktops baut nicht" >&2
  fehler+=(gleichheit)
fi

datei=$ausgabe/lesoplan.html
echo "lesoplan.html: $(stat -c %s "$datei") Bytes, gzip -9: $(gzip -9c "$datei" | wc -c) Bytes"
if ((${#fehler[@]})); then
  echo "web/testen.sh: nicht bestanden in ${fehler[*]}" >&2
  exit 1
fi
echo "web/testen.sh: alle bestanden"
