#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Writes window/start/startfunktionen.cmake anew: runs build/window/lesoplan under
# callgrind in a private Xvfb until its about dialog is visible, and lists
# the functions of the program that ran, in the order of the linker's map.
# Run it after a change to what the game does at its start, then build
# again; tools/start_messen.sh shows the effect.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/einrichten.sh valgrind >/dev/null
karte=build/window/lesoplan.map
[[ -f $karte ]] || { echo "FEHLER: $karte fehlt; die Karte legt nur ein Bau mit GCC ohne Sanitizer an" >&2; exit 1; }
source tests/dienste.sh
sitzung

anzeige_starten

# Under callgrind the game may take longer than the 5 s it allows the
# display to answer, and ends; a busy machine gets three tries.
gezaehlt() {
  # %p: Qt's D-Bus forks a child, which writes its counts too.
  env LESOPLAN_SITZUNG="$ordner" valgrind --tool=callgrind --callgrind-out-file="$ordner/start.%p.cg" build/window/lesoplan >/dev/null 2>"$ordner/valgrind.log" &
  pid=$!
  local frist=$((SECONDS + 120))
  until xdotool search --onlyvisible --name '^Info zu Lesoplan$' >/dev/null 2>&1; do
    kill -0 "$pid" 2>/dev/null || return 1
    ((SECONDS < frist)) || { echo "FEHLER: kein Info-Fenster nach 120 s" >&2; exit 1; }
    sleep 0.05
  done
  # What it draws in the moment after counts too: the measurement takes its
  # peak memory then.
  sleep 3
  kill "$pid"; wait "$pid" 2>/dev/null || true
}
for versuch in 1 2 3; do
  gezaehlt && break
  ((versuch < 3)) || { echo "FEHLER: das Spiel endete unter callgrind dreimal vor seinem Info-Fenster" >&2; exit 1; }
done

# "  1,234 (0.01%)  ???:Name [/…/lesoplan]": the program's own functions.
programm=$(readlink -f build/window/lesoplan)
callgrind_annotate --threshold=100 "$ordner/start.$pid.cg" 2>/dev/null |
  awk -v p="[$programm]" 'index($0, p) { sub(/^ *[0-9,]+ +\([^)]*\) +[^:]*:/, ""); sub(/ \[[^]]*\]$/, ""); sub(/'"'"'[0-9]+$/, ""); print }' \
  >"$ordner/funktionen.txt"
python3 -B tools/startabschnitte.py "$karte" build/window/lesoplan "$ordner/funktionen.txt" >"$ordner/startfunktionen.cmake"
mv "$ordner/startfunktionen.cmake" window/start/startfunktionen.cmake
echo "window/start/startfunktionen.cmake: $(grep -c '^  \.text' window/start/startfunktionen.cmake) Funktionen"
