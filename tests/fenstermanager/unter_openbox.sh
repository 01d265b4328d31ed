#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the tests that play the game under a real window manager:
# a folder of the test's own, gone with everything started in it when the
# test ends, and the checks they share. `unter_openbox_starten BxH` starts
# Xvfb on a display number that is free and openbox on it.
source "$(dirname "${BASH_SOURCE[0]}")/../dienste.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../../tools/anzeige.sh"
eigener_ordner
fehler=0
falsch() { echo "FEHLER: $*" >&2; fehler=1; }

# Tries a check for up to five seconds.
warten() {
  local i
  for ((i = 0; i < 50; i++)); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}
fenster() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1; }
gefunden() { [[ -n $(fenster "$1") ]]; }
sichtbar() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }

unter_openbox_starten() {
  anzeige_starten "$1" || exit 1
  prozesse+=("$ANZEIGE_PID")
  openbox_starten || exit 1
  prozesse+=("$OPENBOX_PID")
}
