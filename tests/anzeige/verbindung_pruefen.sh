#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The X server dies under a running game, once while the about dialog shows
# and once in the middle of a game: the game says in German that the
# connection to the display broke and what helps, and ends with status 1
# instead of Qt's English words.
#
#   verbindung_pruefen.sh SPIEL
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../dienste.sh"
spiel=$1
ordner=$(mktemp -d)
xserver=
spielprozess=
aufraeumen() {
  [[ -n $spielprozess ]] && kill -KILL "$spielprozess" 2>/dev/null
  [[ -n $xserver ]] && kill -KILL "$xserver" 2>/dev/null
  wait 2>/dev/null || true
  rm -rf "$ordner"
}
trap aufraeumen EXIT
fehler=0
falsch() { echo "FEHLER: $*" >&2; fehler=1; }

fenster() { xwininfo -root -tree 2>/dev/null | grep -q "\"$1\""; }
beendet() { ! kill -0 "$spielprozess" 2>/dev/null; }

mkdir -m 700 "$ordner/laufzeit"
export HOME=$ordner XDG_RUNTIME_DIR=$ordner/laufzeit QT_QPA_PLATFORM=xcb
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}suppressions=$(dirname "$0")/../fenstermanager/asan-unterdrueckungen.txt"
export ASAN_OPTIONS

for wann in infofenster spiel; do
  # Xvfb takes a display number that is free and says which.
  rm -f "$ordner/anzeige"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$ordner/anzeige" >/dev/null 2>&1 &
  xserver=$!
  warten 20 test -s "$ordner/anzeige" || { echo "FEHLER: Xvfb startet nicht" >&2; exit 1; }
  DISPLAY=:$(<"$ordner/anzeige")
  export DISPLAY

  "$spiel" >/dev/null 2>"$ordner/fehler" &
  spielprozess=$!
  warten 20 fenster "Info zu Lesoplan" || falsch "$wann: das Infofenster erscheint nicht"
  if [[ $wann == spiel ]]; then
    # Enter closes the about dialog; the game is then at its first task.
    xdotool key --clearmodifiers Return
    warten 20 eval '! fenster "Info zu Lesoplan"' || falsch "$wann: das Infofenster schließt sich nicht"
  fi

  kill -KILL "$xserver"
  wait "$xserver" 2>/dev/null || true
  xserver=
  warten 20 beendet || falsch "$wann: das Spiel endet nicht, wenn die Anzeige wegfällt"
  status=0
  wait "$spielprozess" || status=$?
  spielprozess=
  ((status == 1)) || falsch "$wann: Status $status statt 1"
  erwartet="lesoplan: Die Verbindung zur Anzeige «$DISPLAY» (DISPLAY) ist abgebrochen, das Spiel endet. Sobald die grafische Oberfläche wieder läuft, lässt es sich neu starten."
  [[ $(<"$ordner/fehler") == "$erwartet" ]] || falsch "$wann: «$(<"$ordner/fehler")»"
done

exit $fehler
