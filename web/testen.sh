#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the browser edition and runs its scenario in the three engines,
# headless Chromium, Firefox ESR and WebKitGTK, one after the other; then
# says how large the single file is. Fails if any engine fails.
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

datei=$ausgabe/lesoplan.html
echo "lesoplan.html: $(stat -c %s "$datei") Bytes, gzip -9: $(gzip -9c "$datei" | wc -c) Bytes"
if ((${#fehler[@]})); then
  echo "web/testen.sh: nicht bestanden in ${fehler[*]}" >&2
  exit 1
fi
echo "web/testen.sh: alle bestanden"
