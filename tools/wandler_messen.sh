#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The converter beside ICU's German spell-out, n2words (run with node) and
# the floor of a plain copy of the finished words: RUNS rounds (default 15),
# each one run of lesoplan-gegen-icu and one of bench/n2words.mjs straight
# after each other, so that a slow moment of the machine falls on all of
# them. Prints each figure's median with its lowest and highest value and
# the median of the ratios within a round. n2words is installed from the
# npm registry into build/n2words, never into the sources.
set -euo pipefail
cd "$(dirname "$0")/.."
runden=${RUNS:-15}
# Debian packs npm apart from node; some node packages bring it along.
bash tools/einrichten.sh nodejs >/dev/null
command -v npm >/dev/null || bash tools/einrichten.sh npm >/dev/null
n2words=build/n2words
modul=$n2words/node_modules/n2words/src/de-DE.js
if [[ ! -f $modul ]]; then
  mkdir -p "$n2words"
  npm install --prefix "$n2words" --no-audit --no-fund --no-save --silent n2words@4 >/dev/null
fi
source tests/dienste.sh
eigener_ordner

for runde in $(seq "$runden"); do
  build/bench/lesoplan-gegen-icu --benchmark_min_time=0.3 --benchmark_out="$ordner/runde.csv" \
    --benchmark_out_format=csv >/dev/null 2>&1
  # name,time in ns, one line per benchmark
  awk -F, -v r="$runde" '$1 ~ /^"/ { gsub(/"/, "", $1); print r "," $1 "," $3 }' "$ordner/runde.csv" >>"$ordner/alle.csv"
  node bench/n2words.mjs "$modul" 1 | awk -F, -v r="$runde" '{ print r "," $1 "," $2 }' >>"$ordner/alle.csv"
done

awk -F, -v n="$runden" '
function median(liste, k,   werte, i, j, t, m) {
  m = split(liste, werte, " ")
  for (i = 2; i <= m; ++i) { t = werte[i]; for (j = i - 1; j >= 1 && werte[j] > t; --j) werte[j + 1] = werte[j]; werte[j + 1] = t }
  unten = werte[1]; oben = werte[m]
  return (m % 2) ? werte[(m + 1) / 2] : (werte[m / 2] + werte[m / 2 + 1]) / 2
}
{ zeit[$2] = zeit[$2] " " $3; wert[$1, $2] = $3 }
END {
  printf "Median aus %d Runden, in Klammern kleinster und größter Wert (ns je Zahl)\n", n
  split("Lesoplan LesoplanPuffer Icu N2words Memcpy", namen, " ")
  for (s = 12; s <= 18; s += 6) {
    printf "\n%d Stellen\n", s
    for (i = 1; i <= 5; ++i) {
      name = namen[i] "/" s
      printf "  %-26s %8.1f  (%.1f – %.1f)\n", name, median(zeit[name]), unten, oben
    }
    split("Icu/LesoplanPuffer Icu/Lesoplan N2words/LesoplanPuffer LesoplanPuffer/Memcpy", paare, " ")
    for (p = 1; p <= 4; ++p) {
      split(paare[p], teil, "/")
      liste = ""
      for (r = 1; r <= n; ++r) liste = liste " " wert[r, teil[1] "/" s] / wert[r, teil[2] "/" s]
      printf "  %-27s %8.1f  (%.1f – %.1f)\n", teil[1] " ÷ " teil[2], median(liste), unten, oben
    }
  }
}' "$ordner/alle.csv"
