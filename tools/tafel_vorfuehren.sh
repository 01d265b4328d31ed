#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Plays «Zahlen hören» with 12 digits with the keyboard alone under Xvfb and
# openbox, with a private PulseAudio server and its silent sink: a first
# wrong answer, «Ergebnis zeigen», then the heard number with two digits
# swapped, and saves a screenshot of the window with the place-value table
# (default docs/stellenwerttafel.png).
set -euo pipefail
cd "$(dirname "$0")/.."
ziel=${1:-docs/stellenwerttafel.png}
# From tools/einrichten.sh; the game from build/.
for programm in Xvfb xdotool import openbox xprop xclip pulseaudio pactl; do
  command -v "$programm" >/dev/null || { echo "$programm fehlt: bash tools/einrichten.sh" >&2; exit 1; }
done

source tools/vorfuehrung.sh
vorfuehrung_einstellen $'[Aufgaben]\r\nStellen=12\r\n'
ton_starten
fenster_starten 1024x768
aufnahme_starten
spiel_starten --hoeren
# speech-dispatcher starts, the task is spoken.
gesprochen_abwarten 0 >/dev/null

xdotool type --delay 40 "1"
druecken Return # wrong: the focus goes to «nächste Zahl»
druecken alt+z  # «Ergebnis zeigen»: the box shows the words
xdotool key shift+Tab shift+Tab # over «nächste Zahl» to the box
worte=$(kasten)
echo "Worte: $worte"
ziffern=$(./build/cli/lesoplan-worte --zahl "$worte" | tr -dc '0-9')
[[ -n $ziffern ]] || { echo "keine Zahl im Kasten" >&2; exit 1; }
vertauscht=$(zahlendreher "$ziffern")
echo "Aufgabe $ziffern, Antwort $vertauscht"
xdotool key Tab Tab # over «nächste Zahl» to the answer field
xdotool key ctrl+a
xdotool type --delay 40 "$vertauscht"
druecken Return
import -window root "$ziel"
# The window alone, without the empty screen around it.
convert "$ziel" -trim +repage "$ziel"
echo "$ziel"
