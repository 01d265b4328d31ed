#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The about dialog under a real window manager. Openbox, on an Xvfb of its
# own, draws a minimise button on every window whatever Qt's hints say, and
# keeps a transient dialog with its main window. The dialog blocks the
# game, so it must belong to the main window and come back when it is
# minimised: a pupil must never face a game that looks frozen.
set -euo pipefail
spiel=$1
source "$(dirname "$0")/../dienste.sh"
normal() { xprop -id "$1" WM_STATE 2>/dev/null | grep -qs 'window state: Normal'; }

# Without a session bus: the test reaches none of the machine's.
sitzung anzeige=1024x768 fenstermanager

spiel_zeigen "$spiel"

transient=$(xprop -id "$dialog" WM_TRANSIENT_FOR | awk '{ print $NF }')
[[ $transient == "$(printf '0x%x' "$haupt")" ]] ||
  falsch "das Infofenster gehört nicht zum Hauptfenster (WM_TRANSIENT_FOR $transient)"

# The dialog's state as it changes, to see that openbox did minimise it:
# one line for the start, one more for each change. The dialog may be back
# before xprop reads the state, so the changes are counted, not read.
xprop -spy -id "$dialog" WM_STATE >"$ordner/zustaende" 2>/dev/null &
prozesse+=($!)
zustaende() { [[ $(grep -cs 'window state:' "$ordner/zustaende") -ge $1 ]]; }
warten zustaende 1 || falsch "das Infofenster ist nicht offen"
xdotool windowminimize "$dialog"
warten zustaende 2 || falsch "openbox hat das Infofenster nicht minimiert"
zurueck() { sichtbar "$dialog" && normal "$dialog" && sichtbar "$haupt" && normal "$haupt"; }
warten zurueck || { falsch "nach dem Minimieren bleibt das Infofenster verschwunden"; exit 1; }

# And then the game goes on as usual, with a key pressed as a pupil does.
[[ $(fenster '^Info zu Lesoplan$') == "$dialog" ]] || falsch "das Infofenster ist ein anderes Fenster geworden"
xdotool windowactivate --sync "$dialog" key Return 2>/dev/null
warten eval '! sichtbar "$dialog"' || falsch "Enter schließt das Infofenster nicht"
sichtbar "$haupt" && normal "$haupt" || falsch "das Hauptfenster ist nach dem Infofenster nicht zu sehen"

spiel_schliessen
exit $fehler
