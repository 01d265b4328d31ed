#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
#
# SPDX-License-Identifier: GPL-3.0-or-later

# lesoplan-worte beside `cat` copying the tool's own output into a file, for
# a million game tasks (--aufgaben) and a million twelve-digit numbers drawn
# uniformly, and `lesoplan-worte --zahl` beside `cat` copying its input, the
# words of those twelve-digit numbers in the game's and in the Duden's
# spelling: RUNS rounds (default 21), each one run of the tool and one of
# cat straight after each other on the same processor (CPU, default 2), so
# that a slow moment of the machine falls on both. Prints the median time
# of each, with the lowest and highest in brackets, and the median of the
# ratios within a round. Then the tool to /dev/null, its write calls, and
# its heap allocations for a small and a large input. The files lie in
# ORDNER (default the temporary folder); ORDNER=/dev/shm measures writing
# into memory, where cat is fastest. WERKZEUG names another build of the
# tool, to measure an earlier one beside it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/einrichten.sh strace heaptrack >/dev/null
werkzeug=$(realpath "${WERKZEUG:-build/cli/lesoplan-worte}")
runden=${RUNS:-21}
kern=${CPU:-2}
ordner=$(mktemp -d -p "${ORDNER:-${TMPDIR:-/tmp}}")
trap 'rm -rf "$ordner"' EXIT
anzahl=1000000

"$werkzeug" --aufgaben "$anzahl" --seed 1 >"$ordner/aufgaben.txt"
awk -v n="$anzahl" 'BEGIN { srand(1); for (i = 0; i < n; ++i) {
  printf "%d", 1 + int(rand() * 9); for (k = 0; k < 11; ++k) printf "%d", int(rand() * 10); printf "\n" } }' \
  >"$ordner/zwoelf.txt"

dauer() { # nanoseconds of one run of a command
  local anfang ende
  anfang=$(date +%s%N)
  "$@"
  ende=$(date +%s%N)
  echo $((ende - anfang))
}
umwandeln() { taskset -c "$kern" "$werkzeug" <"$ordner/$1.txt" >"$ordner/$1.worte"; }
kopieren() { taskset -c "$kern" cat "$ordner/$1.worte" >"$ordner/$1.kopie"; }
insLeere() { taskset -c "$kern" "$werkzeug" <"$ordner/$1.txt" >/dev/null; }

# median, lowest and highest of the numbers on standard input
spanne() { sort -g | awk '{ w[NR] = $1 } END { m = (NR % 2) ? w[(NR + 1) / 2] : (w[NR / 2] + w[NR / 2 + 1]) / 2; print m, w[1], w[NR] }'; }

for eingabe in aufgaben zwoelf; do
  umwandeln "$eingabe"
  kopieren "$eingabe"
  : >"$ordner/runden"
  for _ in $(seq "$runden"); do
    echo "$(dauer umwandeln "$eingabe") $(dauer kopieren "$eingabe") $(dauer insLeere "$eingabe")" >>"$ordner/runden"
  done
  read -r w w_u w_o < <(awk '{ print $1 / 1e9 }' "$ordner/runden" | spanne)
  read -r k k_u k_o < <(awk '{ print $2 / 1e9 }' "$ordner/runden" | spanne)
  read -r l l_u l_o < <(awk '{ print $3 / 1e9 }' "$ordner/runden" | spanne)
  read -r v v_u v_o < <(awk '{ print $1 / $2 }' "$ordner/runden" | spanne)
  groesse=$(stat -c %s "$ordner/$eingabe.worte")
  case $eingabe in
    aufgaben) name="$anzahl Aufgaben aus --aufgaben" ;;
    zwoelf) name="$anzahl zwölfstellige Zahlen" ;;
  esac
  awk -v name="$name" -v n="$anzahl" -v r="$runden" -v g="$groesse" \
    -v w="$w" -v wu="$w_u" -v wo="$w_o" -v k="$k" -v ku="$k_u" -v ko="$k_o" \
    -v l="$l" -v lu="$l_u" -v lo="$l_o" -v v="$v" -v vu="$v_u" -v vo="$v_o" 'BEGIN {
    printf "%s, %.1f MB Wörter; Median aus %d Runden (kleinster – größter Wert)\n", name, g / 1e6, r
    printf "  lesoplan-worte in eine Datei: %.3f s (%.3f – %.3f), %.1f Mio. Zahlen/s, %.0f MB/s\n", w, wu, wo, n / w / 1e6, g / w / 1e6
    printf "  cat derselben Wörter:         %.3f s (%.3f – %.3f), %.0f MB/s\n", k, ku, ko, g / k / 1e6
    printf "  lesoplan-worte ÷ cat:         %.2f (%.2f – %.2f)\n", v, vu, vo
    printf "  lesoplan-worte nach /dev/null: %.3f s (%.3f – %.3f)\n", l, lu, lo
  }'
done

# The other way: the words of the twelve-digit numbers read back, in both
# spellings, beside cat copying the words themselves.
"$werkzeug" <"$ordner/zwoelf.txt" >"$ordner/spiel.txt"
"$werkzeug" --duden <"$ordner/zwoelf.txt" >"$ordner/duden.txt"
lesen() { taskset -c "$kern" "$werkzeug" --zahl <"$ordner/$1.txt" >"$ordner/$1.ziffern"; }
abschreiben() { taskset -c "$kern" cat "$ordner/$1.txt" >"$ordner/$1.kopie"; }
for eingabe in spiel duden; do
  lesen "$eingabe"
  if [ "$(tr -d ' ' <"$ordner/$eingabe.ziffern" | cmp - "$ordner/zwoelf.txt" && echo gleich)" != gleich ]; then
    echo "lesoplan-worte --zahl liest die Wörter in $eingabe nicht als ihre Zahlen" >&2
    exit 1
  fi
  : >"$ordner/runden"
  for _ in $(seq "$runden"); do
    echo "$(dauer lesen "$eingabe") $(dauer abschreiben "$eingabe")" >>"$ordner/runden"
  done
  read -r w w_u w_o < <(awk '{ print $1 / 1e9 }' "$ordner/runden" | spanne)
  read -r k k_u k_o < <(awk '{ print $2 / 1e9 }' "$ordner/runden" | spanne)
  read -r v v_u v_o < <(awk '{ print $1 / $2 }' "$ordner/runden" | spanne)
  groesse=$(stat -c %s "$ordner/$eingabe.txt")
  case $eingabe in
    spiel) name="$anzahl zwölfstellige Zahlen in Wörtern des Spiels" ;;
    duden) name="$anzahl zwölfstellige Zahlen in Wörtern nach Duden" ;;
  esac
  awk -v name="$name" -v n="$anzahl" -v r="$runden" -v g="$groesse" \
    -v w="$w" -v wu="$w_u" -v wo="$w_o" -v k="$k" -v ku="$k_u" -v ko="$k_o" \
    -v v="$v" -v vu="$v_u" -v vo="$v_o" 'BEGIN {
    printf "%s, %.1f MB; Median aus %d Runden (kleinster – größter Wert)\n", name, g / 1e6, r
    printf "  lesoplan-worte --zahl in eine Datei: %.3f s (%.3f – %.3f), %.0f ns/Zeile, %.0f MB/s\n", w, wu, wo, w / n * 1e9, g / w / 1e6
    printf "  cat derselben Wörter:               %.3f s (%.3f – %.3f), %.0f MB/s\n", k, ku, ko, g / k / 1e6
    printf "  lesoplan-worte --zahl ÷ cat:         %.2f (%.2f – %.2f)\n", v, vu, vo
  }'
done

# Buffered output: a handful of large writes, not one per line.
schreibaufrufe=$(strace -f -c -e trace=write "$werkzeug" <"$ordner/aufgaben.txt" 2>&1 >/dev/null |
  awk '$NF == "write" { print $4 }')
echo "write-Aufrufe für $anzahl Aufgaben: $schreibaufrufe"

# The allocations do not grow with the input.
allokationen() {
  head -n "$1" "$ordner/aufgaben.txt" >"$ordner/teil.txt"
  heaptrack -o "$ordner/heap" "$werkzeug" <"$ordner/teil.txt" >/dev/null 2>&1 || true
  heaptrack_print "$ordner"/heap.* 2>/dev/null | awk '/^calls to allocation functions:/ { print $5 }'
  rm -f "$ordner"/heap.*
}
echo "Heap-Allokationen: $(allokationen 1000) für 1000 Zeilen, $(allokationen "$anzahl") für $anzahl Zeilen"
zahlAllokationen() {
  head -n "$1" "$ordner/duden.txt" >"$ordner/teil.txt"
  heaptrack -o "$ordner/heap" "$werkzeug" --zahl <"$ordner/teil.txt" >/dev/null 2>&1 || true
  heaptrack_print "$ordner"/heap.* 2>/dev/null | awk '/^calls to allocation functions:/ { print $5 }'
  rm -f "$ordner"/heap.*
}
echo "Heap-Allokationen von --zahl: $(zahlAllokationen 1000) für 1000 Zeilen, $(zahlAllokationen "$anzahl") für $anzahl Zeilen"
