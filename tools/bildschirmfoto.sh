#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Plays one wrong answer in a real window under Xvfb and saves a screenshot
# of the game (default docs/lesoplan.png).
set -euo pipefail
cd "$(dirname "$0")/.."
ziel=${1:-docs/lesoplan.png}
bash tools/einrichten.sh xvfb xdotool imagemagick openbox x11-utils xclip

source tools/vorfuehrung.sh
fenster_starten 800x560
spiel_starten
xdotool type --delay 40 "123"
druecken Return          # a wrong answer
druecken shift+Tab shift+Tab space   # back to "Ergebnis zeigen"
import -window root "$ziel"
echo "$ziel"
