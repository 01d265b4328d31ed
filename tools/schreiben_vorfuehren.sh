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
spiel_starten --schreiben

# From the answer field Shift+Tab passes the disabled «nächste Zahl».
xdotool key shift+Tab
aufgabe=$(kasten)
echo "Aufgabe: $aufgabe"
ziffern=${aufgabe//[^0-9]/}
[[ -n $ziffern ]] || { echo "keine Aufgabe im Kasten" >&2; exit 1; }
xdotool key Tab # back to the answer field

vertauscht=$(zahlendreher "$ziffern")

xdotool type --delay 40 "$(./build/cli/lesoplan-worte "$vertauscht")"
druecken Return # wrong: the focus goes to «nächste Zahl»
xdotool key shift+Tab
echo "Nach der falschen Antwort:"
kasten
echo
druecken shift+Tab space # «Ergebnis zeigen», last in the tab order
import -window root "$ziel"

xdotool key ctrl+a # the answer field has the focus again
xdotool type --delay 40 "$(./build/cli/lesoplan-worte "$ziffern")"
druecken Return
druecken Return # «nächste Zahl»
xdotool key shift+Tab
echo "Nächste Aufgabe: $(kasten)"
echo "$ziel"
