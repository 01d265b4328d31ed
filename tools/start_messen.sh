#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Starts lesoplan in a real X server (Xvfb, no window manager) and measures
# the time until its first window that the start waits for is on the screen
# (the about dialog, opened at the first activation) and its peak memory.
# Beside it two Qt 6 programs built here with the same compiler: its twin,
# a main window with a text box that opens a modal dialog at its first
# activation, which is what any program of the game's structure pays, and a
# truly bare window that holds nothing and draws no text. The three are
# started in turn, RUNS rounds (default 15); medians with the lowest and
# highest value, and the medians of the ratios within a round.
# With ANWEISUNGEN=1 each program runs once more under callgrind, which
# counts its instructions until that window is visible: a figure that does
# not depend on how busy the machine is. VORHER=another/build/window/lesoplan
# runs that build too, in every round and under callgrind, for a change's
# before and after.
set -euo pipefail
cd "$(dirname "$0")/.."
laeufe=${RUNS:-15}
bash tools/einrichten.sh xvfb xdotool valgrind >/dev/null
source tests/dienste.sh
sitzung

cat >"$ordner/leer.cpp" <<'PROGRAMM'
#include <QApplication>
#include <QWidget>
int main(int argc, char** argv)
{
    QApplication anwendung(argc, argv);
    QWidget fenster;
    fenster.setWindowTitle("Leeres Fenster");
    fenster.resize(632, 453);
    fenster.show();
    return anwendung.exec();
}
PROGRAMM

cat >"$ordner/zwilling.cpp" <<'PROGRAMM'
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
// The game's structure without the game: its main window holds a read-only
// text box with a line of words and opens a modal dialog when it is
// activated for the first time.
class Hauptfenster : public QWidget {
public:
    Hauptfenster()
    {
        setWindowTitle("Zwilling");
        resize(632, 453);
        text.setParent(this);
        text.setGeometry(10, 10, 612, 100);
        text.setReadOnly(true);
        text.setPlainText("zwölf Millionen dreihundertfünf");
        dialog.setWindowTitle("Info zum Zwilling");
        auto* spalte = new QVBoxLayout(&dialog);
        spalte->addWidget(new QLabel("Zwilling 1.0"));
        auto* ok = new QPushButton("OK");
        QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
        spalte->addWidget(ok);
    }

protected:
    bool event(QEvent* ereignis) override
    {
        if (ereignis->type() == QEvent::WindowActivate && !aktiviert) {
            aktiviert = true;
            QTimer::singleShot(0, this, [this] { dialog.exec(); });
        }
        return QWidget::event(ereignis);
    }

private:
    QPlainTextEdit text;
    QDialog dialog;
    bool aktiviert = false;
};
int main(int argc, char** argv)
{
    QApplication anwendung(argc, argv);
    Hauptfenster fenster;
    fenster.show();
    fenster.activateWindow();
    return anwendung.exec();
}
PROGRAMM
for programm in leer zwilling; do
  # shellcheck disable=SC2046
  g++ -std=c++20 -O2 -fPIC "$ordner/$programm.cpp" -o "$ordner/$programm" $(pkg-config --cflags --libs Qt6Widgets)
done

anzeige_starten

# One start: milliseconds until a window of that title is visible, then the
# process's peak resident memory in KiB.
einmal() {
  local titel=$1; shift
  local anfang=$EPOCHREALTIME
  env LESOPLAN_SITZUNG="$ordner" "$@" >/dev/null 2>&1 &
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

for runde in $(seq "$laeufe"); do
  echo "$runde spiel $(einmal "Info zu Lesoplan" build/window/lesoplan)"
  echo "$runde zwilling $(einmal "Info zum Zwilling" "$ordner/zwilling")"
  echo "$runde leer $(einmal "Leeres Fenster" "$ordner/leer")"
  if [[ -n ${VORHER:-} ]]; then
    echo "$runde vorher $(einmal "Info zu Lesoplan" "$VORHER")"
  fi
done >"$ordner/alle.txt"

awk -v n="$laeufe" -v vorher="${VORHER:+1}" '
function median(liste,   werte, i, j, t, m) {
  m = split(liste, werte, " ")
  for (i = 2; i <= m; ++i) { t = werte[i]; for (j = i - 1; j >= 1 && werte[j] > t; --j) werte[j + 1] = werte[j]; werte[j + 1] = t }
  unten = werte[1]; oben = werte[m]
  return (m % 2) ? werte[(m + 1) / 2] : (werte[m / 2] + werte[m / 2 + 1]) / 2
}
{ zeit[$2] = zeit[$2] " " $3; speicher[$2] = speicher[$2] " " $4 / 1024; z[$1, $2] = $3; s[$1, $2] = $4 }
END {
  printf "Median aus %d Runden (Xvfb, ohne Fenstermanager), in Klammern kleinster und größter Wert\n", n
  printf "                          bis sichtbar (ms)           Spitzenspeicher (MB)\n"
  split("spiel zwilling leer vorher", namen, " ")
  split("lesoplan (Info-Fenster)|Zwilling (Dialog)|leeres Fenster|VORHER (Info-Fenster)", titel, "|")
  programme = vorher ? 4 : 3
  for (i = 1; i <= programme; ++i) {
    m = median(zeit[namen[i]]); zu = unten; zo = oben
    k = median(speicher[namen[i]])
    printf "  %-24s %6.1f  (%5.1f – %5.1f)   %6.2f  (%5.2f – %5.2f)\n", titel[i], m, zu, zo, k, unten, oben
  }
  # Each program against another within the same round.
  paare = vorher ? "spiel/zwilling spiel/leer vorher/zwilling spiel/vorher" : "spiel/zwilling spiel/leer"
  anzahl = split(paare, paar, " ")
  for (i = 1; i <= anzahl; ++i) {
    split(paar[i], teil, "/")
    lz = ""; ls = ""
    for (r = 1; r <= n; ++r) { lz = lz " " z[r, teil[1]] / z[r, teil[2]]; ls = ls " " s[r, teil[1]] / s[r, teil[2]] }
    m = median(lz); zu = unten; zo = oben
    k = median(ls)
    name = (teil[1] == "spiel" ? "lesoplan" : "VORHER") " ÷ " (teil[2] == "vorher" ? "VORHER" : teil[2])
    printf "  %-24s %6.2f  (%4.2f – %4.2f)    %6.3f  (%5.3f – %5.3f)\n", name, m, zu, zo, k, unten, oben
  }
}' "$ordner/alle.txt"

if [[ ${ANWEISUNGEN:-0} == 1 ]]; then
  # Under valgrind the program keeps its process id, and callgrind writes
  # its counts when it is ended.
  zaehlen() {
    local titel=$1 name=$2; shift 2
    local versuch pid
    # The game allows the display 5 s to answer, which callgrind on a busy
    # machine may take; it gets three tries.
    for versuch in 1 2 3; do
      # %p: Qt's D-Bus forks a child, whose counts are not the program's.
      env LESOPLAN_SITZUNG="$ordner" valgrind --tool=callgrind --callgrind-out-file="$ordner/$name.%p.cg" --log-file="$ordner/$name.%p.log" "$@" >/dev/null 2>&1 &
      pid=$!
      until xdotool search --onlyvisible --name "^$titel\$" >/dev/null 2>&1; do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.05
      done
      kill -0 "$pid" 2>/dev/null && break
      ((versuch < 3)) || { echo "FEHLER: $* endete unter callgrind dreimal, bevor «$titel» erschien" >&2; exit 1; }
    done
    # Until its first frames are drawn, as above; it then waits for input,
    # which costs no instructions, so that the count does not depend on
    # when the window was seen.
    sleep 2
    kill "$pid"; wait "$pid" 2>/dev/null || true
    awk '/Collected :/ { print $4 }' "$ordner/$name.$pid.log"
  }
  spiel=$(zaehlen "Info zu Lesoplan" lesoplan build/window/lesoplan)
  [[ -z ${VORHER:-} ]] || vorher=$(zaehlen "Info zu Lesoplan" vorher "$VORHER")
  zwilling=$(zaehlen "Info zum Zwilling" zwilling "$ordner/zwilling")
  leer=$(zaehlen "Leeres Fenster" leer "$ordner/leer")
  awk -v s="$spiel" -v z="$zwilling" -v l="$leer" -v v="${vorher:-}" 'BEGIN {
    printf "Anweisungen bis sichtbar (callgrind), in Millionen\n"
    printf "  lesoplan %.1f   Zwilling %.1f   leeres Fenster %.1f\n", s / 1e6, z / 1e6, l / 1e6
    printf "  lesoplan ÷ Zwilling %.2f   lesoplan ÷ leeres Fenster %.2f\n", s / z, s / l
    if (v != "") printf "  VORHER %.1f   VORHER ÷ Zwilling %.2f   lesoplan ÷ VORHER %.2f\n", v / 1e6, v / z, s / v
  }'
fi
