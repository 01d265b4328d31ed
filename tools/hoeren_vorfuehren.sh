#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Plays «Zahlen hören» with the keyboard alone in a real window under Xvfb
# and openbox, with a private PulseAudio server whose silent sink is
# recorded: prints how many seconds were spoken in all after the first
# task, after F5 and after the next task, and saves a screenshot after a
# wrong answer (default docs/hoeren.png).
set -euo pipefail
cd "$(dirname "$0")/.."
ziel=${1:-docs/hoeren.png}
bash tools/einrichten.sh xvfb xdotool imagemagick openbox x11-utils xclip >/dev/null

source tools/vorfuehrung.sh
ton_starten
fenster_starten 1024x768

aufnahme_starten
spiel_starten --hoeren
# The about dialog is closed: speech-dispatcher starts, the task is spoken.
erste=$(gesprochen_abwarten 0)
xdotool key F5
zweite=$(gesprochen_abwarten "$erste")
xdotool type --delay 40 "123"
druecken Return          # a wrong answer
import -window root "$ziel"
xdotool key Return          # «nächste Zahl» has the focus
dritte=$(gesprochen_abwarten "$zweite")
echo "gesprochen bis zum Ende der ersten Aufgabe: ${erste} s, nach F5: ${zweite} s, nach der nächsten Zahl: ${dritte} s"
echo "$ziel"
