#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the tests that play the game under a real window manager:
# a folder of the test's own, gone with everything started in it when the
# test ends, and the checks they share. `unter_openbox_starten BxH` starts
# Xvfb on a display number that is free and openbox on it.
ordner=$(mktemp -d)
prozesse=()
aufraeumen() {
  for prozess in "${prozesse[@]}"; do
    kill "$prozess" 2>/dev/null || true
  done
  wait 2>/dev/null || true
  # The game's voice starts a speech-dispatcher in the runtime folder, and
  # it outlives the game.
  dienste_beenden "$ordner"
  rm -rf "$ordner"
}
trap aufraeumen EXIT
source "$(dirname "${BASH_SOURCE[0]}")/../dienste.sh"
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
  # Xvfb takes a display number that is free and says which.
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$ordner/anzeige" >/dev/null 2>&1 &
  prozesse+=($!)
  warten test -s "$ordner/anzeige" || { echo "FEHLER: Xvfb startet nicht" >&2; exit 1; }
  DISPLAY=:$(<"$ordner/anzeige")
  export DISPLAY
  openbox >/dev/null 2>&1 &
  prozesse+=($!)
  warten eval 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"' ||
    { echo "FEHLER: openbox startet nicht" >&2; exit 1; }
}
