#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Plays one wrong answer in a real window under Xvfb and saves a screenshot
# of the game (default docs/lesoplan.png).
set -euo pipefail
cd "$(dirname "$0")/.."
ziel=${1:-docs/lesoplan.png}
bash tools/einrichten.sh xvfb xdotool imagemagick openbox x11-utils

source tools/anzeige.sh
trap 'kill $(jobs -p) 2>/dev/null || true' EXIT
anzeige_starten 800x560
openbox_starten
./build/window/lesoplan &
sleep 2
xdotool key Return          # the about dialog
sleep 1
xdotool type --delay 40 "123"
xdotool key Return          # a wrong answer
sleep 0.5
xdotool key shift+Tab shift+Tab space   # back to "Ergebnis zeigen"
sleep 0.3
import -window root "$ziel"
echo "$ziel"
