#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the scripts that play the game under Xvfb and openbox for the
# README's pictures: a runtime folder of their own, which goes with all
# that was started in it when the script ends, and the game's settings
# there (`vorfuehrung_einstellen TEXT`). `ton_starten` starts a private
# PulseAudio server with a silent sink, `fenster_starten BxH` the screen
# and openbox; what they start is ended the other way round.
source tools/anzeige.sh
source tests/dienste.sh
ordner=$(mktemp -d)
pids=()
aufraeumen() {
  # The game's voice starts a speech-dispatcher in the runtime folder,
  # which outlives the game, and its modules with it.
  dienste_beenden "$ordner"
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
  rm -rf "$ordner"
}
trap aufraeumen EXIT
chmod 700 "$ordner"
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
  pids+=($!)
  for _ in $(seq 100); do [[ -S $ordner/pulse/native ]] && break; sleep 0.1; done
  [[ -S $ordner/pulse/native ]] || { echo "PulseAudio startet nicht" >&2; exit 1; }
  pactl set-default-sink stumm
}

fenster_starten() {
  anzeige_starten "$1"
  pids+=("$ANZEIGE_PID")
  openbox >/dev/null 2>&1 &
  pids+=($!)
  sleep 1
}
