#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The game larger and on the whole screen, as a teacher uses it with a
# projector: under openbox, on a 1920 × 1080 Xvfb of the test's own. Ctrl++
# and Ctrl+0 change the window's size, F11 fills the screen with the game
# drawn as large as fits without distortion, and F11 again brings the
# window back at its size.
set -euo pipefail
spiel=$1
source "$(dirname "$0")/../dienste.sh"
groesse() { xwininfo -id "$haupt" 2>/dev/null | awk '/Width:/ { b = $2 } /Height:/ { h = $2 } END { print b "x" h }'; }
ist() { [[ $(groesse) == "$1" ]]; }
# The colour of one pixel of the screen as ImageMagick writes it, «#RRGGBB».
farbe() { convert "$ordner/bild.png" -crop "1x1+$1+$2" -depth 8 -format '%[hex:p]' info: 2>/dev/null | cut -c1-6; }

sitzung anzeige=1920x1080 fenstermanager

spiel_zeigen "$spiel"
infofenster_schliessen
warten ist 632x453 || falsch "das Fenster ist $(groesse) groß statt 632x453"

xdotool windowactivate --sync "$haupt" key ctrl+plus 2>/dev/null
warten ist 790x566 || falsch "mit Strg++ ist das Fenster $(groesse) groß statt 790x566"
xdotool key ctrl+plus ctrl+plus ctrl+plus 2>/dev/null
warten ist 1264x906 || falsch "bei 200 % ist das Fenster $(groesse) groß statt 1264x906"
xdotool key ctrl+0 2>/dev/null
warten ist 632x453 || falsch "mit Strg+0 ist das Fenster $(groesse) groß statt 632x453"

xdotool key F11 2>/dev/null
warten ist 1920x1080 || falsch "mit F11 ist das Fenster $(groesse) groß statt 1920x1080"
xprop -id "$haupt" _NET_WM_STATE | grep -q _NET_WM_STATE_FULLSCREEN || falsch "F11 zeigt kein Vollbild"
# The game at the factor that fits the height, 1080 / 453, centred: the
# task box begins 19 pixels below the top and 206 + 19 from the left, and
# the question disc, left of its mark at (60, 375) in the window, is at
# (349, 894).
angekommen() {
  import -window root "$ordner/bild.png" 2>/dev/null && [[ $(farbe 349 894) == 008080 ]]
}
warten angekommen || falsch "die Scheibe mit dem Fragezeichen steht nicht bei (349, 894): $(farbe 349 894)"
[[ $(farbe 960 240) == FFFFFF ]] || falsch "der Aufgabenkasten ist bei (960, 240) nicht weiß: $(farbe 960 240)"
[[ $(farbe 215 240) != FFFFFF ]] || falsch "der Aufgabenkasten beginnt links vor x = 215"
[[ $(farbe 960 10) != FFFFFF ]] || falsch "der Aufgabenkasten beginnt oben vor y = 10"
[[ $(farbe 100 894) != 008080 ]] || falsch "die Scheibe reicht bis x = 100: verzerrt"

xdotool key F11 2>/dev/null
warten ist 632x453 || falsch "nach F11 ist das Fenster $(groesse) groß statt 632x453"

spiel_schliessen
exit $fehler
