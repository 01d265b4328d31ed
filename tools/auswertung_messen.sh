#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
#
# SPDX-License-Identifier: GPL-3.0-or-later

# How long the teacher's overview takes for a school year of a class: 25
# pupils with 10 000 answers in all, and, to see the room left, 25 pupils
# with 10 000 answers each. Made-up records (tools/protokolle_erzeugen.py)
# in a temporary folder; RUNS rounds (default 5) of the PDF and of the
# table each; prints the median and the slowest round in seconds.
set -euo pipefail
cd "$(dirname "$0")/.."
runden=${RUNS:-5}
worte=${WORTE:-build/cli/lesoplan-worte}
source tests/dienste.sh
eigener_ordner

messen() {
  local was=$1; shift
  local zeiten=()
  for _ in $(seq "$runden"); do
    local anfang ende
    anfang=$(date +%s.%N)
    "$worte" "$@" 2>/dev/null
    ende=$(date +%s.%N)
    zeiten+=("$(echo "$ende - $anfang" | bc)")
  done
  printf '%s\n' "${zeiten[@]}" | sort -n | awk -v was="$was" '
    { t[NR] = $1 } END { printf "%-44s Median %.3f s, langsamste %.3f s\n", was, t[int((NR + 1) / 2)], t[NR] }'
}

for fall in "25 10000" "25 250000"; do
  read -r schueler antworten <<<"$fall"
  klasse=$ordner/klasse_$antworten
  python3 tools/protokolle_erzeugen.py "$klasse" "$schueler" "$antworten"
  messen "$schueler Schüler, $antworten Antworten, PDF" --auswertung "$klasse" --ausgabe "$ordner/u.pdf"
  messen "$schueler Schüler, $antworten Antworten, CSV" --auswertung "$klasse" --ausgabe "$ordner/u.csv"
done
