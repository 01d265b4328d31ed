#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the scripts that play the game under Xvfb and openbox for the
# README's pictures: a runtime folder of their own, which goes with all
# that was started in it when the script ends (add the processes you start
# to `prozesse`), and the game's settings there (`vorfuehrung_einstellen
# TEXT`). `ton_starten` starts a private PulseAudio server with a silent
# sink, `fenster_starten BxH` the screen and openbox; `zahlendreher
# ZIFFERN` gives the digits with two of them swapped.
source tools/anzeige.sh
source tests/dienste.sh
eigener_ordner
export XDG_RUNTIME_DIR=$ordner
unset PULSE_SERVER SPEECHD_ADDRESS QT_QPA_PLATFORM

# Settings of the script's own, not the machine's.
vorfuehrung_einstellen() {
  mkdir -p "$ordner/lesoplan"
  printf '%s' "$1" >"$ordner/lesoplan/ABLAGE.INI"
  export XDG_CONFIG_HOME=$ordner XDG_CONFIG_DIRS=$ordner/keine
}

ton_starten() {
  pulseaudio --daemonize=no -n --exit-idle-time=-1 --load="module-null-sink sink_name=stumm" \
    --load="module-native-protocol-unix auth-anonymous=1" >/dev/null 2>&1 &
  prozesse+=($!)
  for _ in $(seq 100); do [[ -S $ordner/pulse/native ]] && break; sleep 0.1; done
  [[ -S $ordner/pulse/native ]] || { echo "PulseAudio startet nicht" >&2; exit 1; }
  pactl set-default-sink stumm
}

fenster_starten() {
  anzeige_starten "$1"
  prozesse+=("$ANZEIGE_PID")
  openbox_starten
  prozesse+=("$OPENBOX_PID")
}

# The digits with two neighbours that differ swapped, the rightmost such
# pair, so that the number does not begin with 0; a number without one
# («30») gets a zero too many.
zahlendreher() {
  local ziffern=$1 i a b
  for ((i = ${#ziffern} - 2; i >= 0; i--)); do
    a=${ziffern:i:1} b=${ziffern:i+1:1}
    if [[ $a != "$b" && ! ($i == 0 && $b == 0) ]]; then
      echo "${ziffern:0:i}$b$a${ziffern:i+2}"
      return
    fi
  done
  echo "${ziffern}0"
}
