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

fenster_da() { xwininfo -root -tree 2>/dev/null | grep -q "\"$1\""; }
beendet() { ! kill -0 "$spielprozess" 2>/dev/null; }

sitzung

for wann in infofenster spiel; do
  anzeige_starten
  xserver=$ANZEIGE_PID

  "$spiel" >/dev/null 2>"$ordner/fehler" &
  spielprozess=$!
  prozesse+=("$spielprozess")
  warten 20 fenster_da "Info zu Lesoplan" || falsch "$wann: das Infofenster erscheint nicht"
  if [[ $wann == spiel ]]; then
    # Enter closes the about dialog; the game is then at its first task.
    xdotool key --clearmodifiers Return
    warten 20 eval '! fenster_da "Info zu Lesoplan"' || falsch "$wann: das Infofenster schließt sich nicht"
  fi

  kill -KILL "$xserver"
  wait "$xserver" 2>/dev/null || true
  warten 20 beendet || falsch "$wann: das Spiel endet nicht, wenn die Anzeige wegfällt"
  status=0
  wait "$spielprozess" || status=$?
  ((status == 1)) || falsch "$wann: Status $status statt 1"
  erwartet="lesoplan: Die Verbindung zur Anzeige «$DISPLAY» (DISPLAY) ist abgebrochen, das Spiel endet. Sobald die grafische Oberfläche wieder läuft, lässt es sich neu starten."
  [[ $(<"$ordner/fehler") == "$erwartet" ]] || falsch "$wann: «$(<"$ordner/fehler")»"
done

exit $fehler
