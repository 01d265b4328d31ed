#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by scripts and tests that need a real X display: anzeige_starten
# [BREITExHOEHE] starts a private Xvfb on a display number that is free,
# exports DISPLAY and leaves the server's process id in ANZEIGE_PID. Xvfb
# picks the number itself (-displayfd), so two runs never meet.
# openbox_starten starts openbox on it, leaves its process id in
# OPENBOX_PID and returns once it manages the screen.
anzeige_starten() {
  local groesse=${1:-1024x768} nummer
  local datei
  datei=$(mktemp)
  Xvfb -displayfd 3 -screen 0 "${groesse}x24" -nolisten tcp 3>"$datei" >/dev/null 2>&1 &
  ANZEIGE_PID=$!
  for _ in $(seq 200); do
    nummer=$(tr -dc '0-9' <"$datei")
    [[ -n $nummer ]] && break
    sleep 0.05
  done
  rm -f "$datei"
  [[ -n $nummer ]] || { echo "Xvfb ist nicht gestartet" >&2; return 1; }
  export DISPLAY=:$nummer
}

openbox_starten() {
  openbox >/dev/null 2>&1 &
  OPENBOX_PID=$!
  for _ in $(seq 200); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && return 0
    sleep 0.05
  done
  echo "openbox startet nicht" >&2
  return 1
}
