#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Makes the README's pictures of the large game under Xvfb and openbox: one
# wrong answer at --groesse 200 with «Ergebnis zeigen» (default
# docs/groesse200.png, the window with its frame), and the same on a
# 1920 x 1080 screen after F11 (default docs/vollbild.png, shrunk to half).
set -euo pipefail
cd "$(dirname "$0")/.."
gross=${1:-docs/groesse200.png}
vollbild=${2:-docs/vollbild.png}
bash tools/einrichten.sh xvfb xdotool imagemagick openbox x11-utils >/dev/null
source tools/vorfuehrung.sh

# Plays one wrong answer on a screen of that size and shows the result.
falsch_antworten() {
  local groesse=$1
  shift
  fenster_starten "$groesse"
  spiel_starten "$@"
  xdotool type --delay 40 "123"
  druecken Return                   # a wrong answer
  druecken shift+Tab shift+Tab space # back to "Ergebnis zeigen"
}

falsch_antworten 1400x1000 --groesse 200
fenster=$(xdotool search --name '^Zahlen in Wortschreibweise$' | head -1)
# The window with the frame that openbox draws round it.
read -r links rechts oben unten < <(xprop -id "$fenster" _NET_FRAME_EXTENTS | tr -dc '0-9 ' | xargs)
eval "$(xwininfo -id "$fenster" | awk '/Absolute upper-left X/{print "x="$4} /Absolute upper-left Y/{print "y="$4}
  /Width/{print "b="$2} /Height/{print "h="$2}')"
import -window root -crop "$((b + links + rechts))x$((h + oben + unten))+$((x - links))+$((y - oben))" +repage "$gross"
kill "$spiel_pid" "$OPENBOX_PID" "$ANZEIGE_PID"
wait "$spiel_pid" "$OPENBOX_PID" "$ANZEIGE_PID" 2>/dev/null || true

falsch_antworten 1920x1080
druecken F11
import -window root "$ordner/vollbild.png"
convert "$ordner/vollbild.png" -resize 50% "$vollbild"
echo "$gross $vollbild"
