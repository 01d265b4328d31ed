#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
#
# SPDX-License-Identifier: GPL-3.0-or-later

# How soon the reading game's first F5 is heard where no speech-dispatcher
# runs yet: RUNS rounds (default 5) of the sound test's case for it
# (`tst_ton theReadingGamesFirstF5IsHeardWhereNoServiceRuns`), each with a
# private PulseAudio server whose silent sink is recorded, from the key to
# the first loud sample. F5 is pressed once as soon as the task shows, and
# once after the pupil has read it for three seconds. Prints the median
# with the lowest and highest value of each, and fails when the median
# after reading is not under the goal of one second (ZIEL, in ms).
#
# BAU=another-build-folder measures that build; without it the set-up
# builds build/ first, as the other measurements do.
set -euo pipefail
cd "$(dirname "$0")/.."
laeufe=${RUNS:-5}
ziel=${ZIEL:-1000}
bau=${BAU:-build}
if [[ $bau == build ]]; then
  bash tools/einrichten.sh >/dev/null
else
  cmake --build "$bau" --target tst_ton >/dev/null
fi
ton=$(pwd)/$bau/tests/tst_ton/tst_ton
source tests/dienste.sh
sitzung

for ((runde = 1; runde <= laeufe; runde++)); do
  if ! QT_QPA_PLATFORM=offscreen QT_QPA_OFFSCREEN_NO_GLX=1 \
    "$ton" theReadingGamesFirstF5IsHeardWhereNoServiceRuns >"$ordner/runde" 2>&1; then
    cat "$ordner/runde" >&2
    echo "FEHLER: der Tonversuch in Runde $runde ist gescheitert" >&2
    exit 1
  fi
  sed -n 's/.*ohne laufenden Sprachdienst (\(.*\)): \([0-9]*\) ms nach dem Tastendruck.*/\1\t\2/p' "$ordner/runde" \
    >>"$ordner/werte"
done

echo "Erstes F5 im Lesespiel ohne laufenden Sprachdienst, $laeufe Runden, Last $(cut -d' ' -f1-3 /proc/loadavg):"
awk -F'\t' -v ziel="$ziel" '
function median(liste, anzahl,   werte, i, j, t) {
  for (i = 1; i <= anzahl; i++) werte[i] = liste[i]
  for (i = 1; i <= anzahl; i++)
    for (j = i + 1; j <= anzahl; j++)
      if (werte[j] < werte[i]) { t = werte[i]; werte[i] = werte[j]; werte[j] = t }
  unten = werte[1]; oben = werte[anzahl]
  return anzahl % 2 ? werte[(anzahl + 1) / 2] : (werte[anzahl / 2] + werte[anzahl / 2 + 1]) / 2
}
{ n[$1]++; wert[$1, n[$1]] = $2 }
END {
  fehler = 0
  for (fall in n) {
    delete liste
    for (i = 1; i <= n[fall]; i++) liste[i] = wert[fall, i]
    m = median(liste, n[fall])
    printf "  %-14s %6.0f ms (%d – %d)\n", fall, m, unten, oben
    if (fall == "after reading" && m >= ziel) fehler = 1
  }
  if (!("after reading" in n)) fehler = 1
  if (fehler) { printf "FEHLER: nach dem Lesen nicht unter %d ms\n", ziel > "/dev/stderr"; exit 1 }
}' "$ordner/werte"
