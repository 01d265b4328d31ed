#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Starts lesoplan in a real X server (Xvfb, no window manager) and measures
# the time until its about dialog is on the screen and its peak memory,
# against a bare Qt 6 window built here from a ten-line program; medians of
# RUNS runs each (default 10) and their ratios. The bare window draws no
# text; the same window with one line of text shows what Qt's font set-up
# costs any program that draws words.
set -euo pipefail
cd "$(dirname "$0")/.."
laeufe=${RUNS:-10}
bash tools/einrichten.sh xvfb xdotool >/dev/null
ordner=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$ordner"' EXIT

cat >"$ordner/leer.cpp" <<'PROGRAMM'
#include <QApplication>
#include <QLabel>
int main(int argc, char** argv)
{
    QApplication anwendung(argc, argv);
    QWidget fenster;
    fenster.setWindowTitle("Leeres Fenster");
    QLabel text(argc > 1 ? "zwölf Millionen dreihundertfünf" : "", &fenster);
    fenster.show();
    return anwendung.exec();
}
PROGRAMM
# shellcheck disable=SC2046
g++ -std=c++20 -O2 -fPIC "$ordner/leer.cpp" -o "$ordner/leer" $(pkg-config --cflags --libs Qt6Widgets)

export DISPLAY=:96
Xvfb "$DISPLAY" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
for _ in $(seq 100); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.05; done
export XDG_RUNTIME_DIR=$ordner

# One start: milliseconds until a window of that title is visible, then the
# process's peak resident memory in KiB.
einmal() {
  local titel=$1; shift
  local anfang=$EPOCHREALTIME
  "$@" >/dev/null 2>&1 &
  local pid=$!
  until xdotool search --onlyvisible --name "^$titel\$" >/dev/null 2>&1; do
    kill -0 "$pid" 2>/dev/null || { echo "FEHLER: $* endete, bevor «$titel» erschien" >&2; exit 1; }
    sleep 0.002
  done
  local ende=$EPOCHREALTIME
  sleep 0.3 # the first frames are drawn
  local spitze
  spitze=$(awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status")
  kill "$pid"; wait "$pid" 2>/dev/null || true
  awk -v a="$anfang" -v e="$ende" -v s="$spitze" 'BEGIN { printf "%.1f %d\n", (e - a) * 1000, s }'
}
median() { sort -n | awk '{ w[NR] = $1 } END { print (NR % 2) ? w[(NR + 1) / 2] : (w[NR / 2] + w[NR / 2 + 1]) / 2 }'; }

: >"$ordner/spiel.txt"; : >"$ordner/leer.txt"; : >"$ordner/text.txt"
for _ in $(seq "$laeufe"); do
  einmal "Info zu Lesoplan" build/window/lesoplan >>"$ordner/spiel.txt"
  einmal "Leeres Fenster" "$ordner/leer" >>"$ordner/leer.txt"
  einmal "Leeres Fenster" "$ordner/leer" mit-text >>"$ordner/text.txt"
done

spalte() { cut -d' ' -f"$2" "$ordner/$1.txt" | median; }
awk -v sm="$(spalte spiel 1)" -v sk="$(spalte spiel 2)" -v lm="$(spalte leer 1)" -v lk="$(spalte leer 2)" \
    -v tm="$(spalte text 1)" -v tk="$(spalte text 2)" -v n="$laeufe" 'BEGIN {
  printf "Median aus %d Starts je Programm (Xvfb, ohne Fenstermanager)\n", n
  printf "                                bis sichtbar   Spitzenspeicher\n"
  printf "  lesoplan (Info-Fenster):      %7.1f ms      %6.1f MB\n", sm, sk / 1024
  printf "  leeres Qt-Fenster:            %7.1f ms      %6.1f MB\n", lm, lk / 1024
  printf "  leeres Fenster, eine Zeile:   %7.1f ms      %6.1f MB\n", tm, tk / 1024
  printf "  lesoplan / leeres Fenster:    %7.2f         %6.2f\n", sm / lm, sk / lk
  printf "  lesoplan / Fenster mit Zeile: %7.2f         %6.2f\n", sm / tm, sk / tk
}'
