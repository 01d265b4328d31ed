#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Plays «Zahlwörter schreiben» with the keyboard alone in a real window
# under Xvfb and openbox. The task is random, so the script copies it out of
# the task box (Ctrl+A, Ctrl+C) and has lesoplan-worte write its words: first
# those of the number with two neighbouring digits swapped, then «Ergebnis
# zeigen», a screenshot (default docs/schreiben.png), the right words and
# the next number. Prints what the task box says after each step.
set -euo pipefail
cd "$(dirname "$0")/.."
ziel=${1:-docs/schreiben.png}
bash tools/einrichten.sh xvfb xdotool imagemagick openbox xclip x11-utils >/dev/null

source tools/vorfuehrung.sh
# Numbers long enough to show a Zahlendreher.
vorfuehrung_einstellen $'[Aufgaben]\r\nStellen=5-7\r\n'
fenster_starten 1024x768
./build/window/lesoplan --schreiben &
prozesse+=($!)
sleep 2
xdotool key Return # the about dialog
sleep 1

# The task box is first in the tab order; copies it and moves the cursor,
# which ends the selection. Leaves the focus in the box.
kasten() {
  xdotool key ctrl+a ctrl+c ctrl+Home
  sleep 0.3
  xclip -o -selection clipboard
}

# From the answer field Shift+Tab passes the disabled «nächste Zahl».
xdotool key shift+Tab
aufgabe=$(kasten)
echo "Aufgabe: $aufgabe"
ziffern=${aufgabe//[^0-9]/}
[[ -n $ziffern ]] || { echo "keine Aufgabe im Kasten" >&2; exit 1; }
xdotool key Tab # back to the answer field

vertauscht=$(zahlendreher "$ziffern")

xdotool type --delay 40 "$(./build/cli/lesoplan-worte "$vertauscht")"
xdotool key Return # wrong: the focus goes to «nächste Zahl»
sleep 0.5
xdotool key shift+Tab
echo "Nach der falschen Antwort:"
kasten
echo
xdotool key shift+Tab space # «Ergebnis zeigen», last in the tab order
sleep 0.5
import -window root "$ziel"

xdotool key ctrl+a # the answer field has the focus again
xdotool type --delay 40 "$(./build/cli/lesoplan-worte "$ziffern")"
xdotool key Return
sleep 0.5
xdotool key Return # «nächste Zahl»
sleep 0.5
xdotool key shift+Tab
echo "Nächste Aufgabe: $(kasten)"
echo "$ziel"
