#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Streams a million tasks through lesoplan-worte and reports numbers per
# second, next to the time a plain copy of its output takes; counts its
# write calls and heap allocations for a small and a large input.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/einrichten.sh strace heaptrack >/dev/null
werkzeug=build/cli/lesoplan-worte
ordner=$(mktemp -d)
trap 'rm -rf "$ordner"' EXIT
anzahl=1000000

"$werkzeug" --aufgaben "$anzahl" --seed 1 >"$ordner/zahlen.txt"

sekunden() { # the fastest of five runs of a command, in seconds
  local beste=
  for _ in 1 2 3 4 5; do
    local anfang ende
    anfang=$(date +%s.%N)
    "$@"
    ende=$(date +%s.%N)
    beste=$(awk -v a="$anfang" -v e="$ende" -v b="$beste" 'BEGIN { d = e - a; print (b == "" || d < b) ? d : b }')
  done
  echo "$beste"
}
umwandeln() { "$werkzeug" <"$ordner/zahlen.txt" >"$ordner/worte.txt"; }
kopieren() { cat "$ordner/worte.txt" >"$ordner/kopie.txt"; }
insLeere() { "$werkzeug" <"$ordner/zahlen.txt" >/dev/null; }

t_umwandeln=$(sekunden umwandeln)
t_leer=$(sekunden insLeere)
t_kopie=$(sekunden kopieren)
groesse=$(stat -c %s "$ordner/worte.txt")

awk -v n="$anzahl" -v u="$t_umwandeln" -v l="$t_leer" -v k="$t_kopie" -v g="$groesse" 'BEGIN {
  printf "lesoplan-worte: %d Zahlen, %.1f MB Wörter\n", n, g / 1e6
  printf "  in eine Datei:        %.3f s, %.2f Mio. Zahlen/s, %.0f MB/s\n", u, n / u / 1e6, g / u / 1e6
  printf "  nach /dev/null:       %.3f s, %.2f Mio. Zahlen/s\n", l, n / l / 1e6
  printf "  cat derselben Wörter: %.3f s (%.0f MB/s), das Werkzeug braucht %.1f-mal so lange\n", k, g / k / 1e6, u / k
}'

# Buffered output: a handful of large writes, not one per line.
schreibaufrufe=$(strace -f -c -e trace=write "$werkzeug" <"$ordner/zahlen.txt" 2>&1 >/dev/null |
  awk '$NF == "write" { print $4 }')
echo "  write-Aufrufe für $anzahl Zeilen: $schreibaufrufe"

# The allocations do not grow with the input.
allokationen() {
  head -n "$1" "$ordner/zahlen.txt" >"$ordner/teil.txt"
  heaptrack -o "$ordner/heap" "$werkzeug" <"$ordner/teil.txt" >/dev/null 2>&1 <"$ordner/teil.txt" || true
  heaptrack_print "$ordner"/heap.* 2>/dev/null | awk '/^calls to allocation functions:/ { print $5 }'
  rm -f "$ordner"/heap.*
}
echo "  Heap-Allokationen: $(allokationen 1000) für 1000 Zeilen, $(allokationen "$anzahl") für $anzahl Zeilen"
