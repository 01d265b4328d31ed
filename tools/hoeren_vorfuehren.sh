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
bash tools/einrichten.sh xvfb xdotool imagemagick openbox x11-utils >/dev/null

source tools/vorfuehrung.sh
ton_starten
fenster_starten 1024x768

# Seconds of speech in the recording so far: samples louder than 500.
gesprochen() { od -An -v -td2 -w2 "$ordner/ton.raw" | awk '$1 > 500 || $1 < -500 { n++ } END { printf "%.2f\n", n / 16000 }'; }

parec -d stumm.monitor --format=s16le --rate=16000 --channels=1 >"$ordner/ton.raw" 2>/dev/null &
prozesse+=($!)
./build/window/lesoplan --hoeren &
prozesse+=($!)
sleep 2
xdotool key Return          # the about dialog
sleep 6                     # speech-dispatcher starts, the task is spoken
erste=$(gesprochen)
xdotool key F5
sleep 3
zweite=$(gesprochen)
xdotool type --delay 40 "123"
xdotool key Return          # a wrong answer
sleep 0.5
import -window root "$ziel"
xdotool key Return          # «nächste Zahl» has the focus
sleep 4
dritte=$(gesprochen)
echo "gesprochen bis zum Ende der ersten Aufgabe: ${erste} s, nach F5: ${zweite} s, nach der nächsten Zahl: ${dritte} s"
echo "$ziel"
