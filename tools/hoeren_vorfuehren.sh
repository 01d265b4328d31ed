#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Plays «Zahlen hören» with the keyboard alone in a real window under Xvfb
# and openbox, with a private PulseAudio server whose silent sink is
# recorded: prints how many seconds were spoken in all after the first
# task, after F5 and after the next task, and saves a screenshot after a
# wrong answer (default docs/hoeren.png).
set -euo pipefail
cd "$(dirname "$0")/.."
ziel=${1:-docs/hoeren.png}
bash tools/einrichten.sh xvfb xdotool imagemagick openbox >/dev/null

source tools/anzeige.sh
source tests/dienste.sh
ordner=$(mktemp -d)
pids=()
aufraeumen() {
  # The game's voice starts a speech-dispatcher in the runtime folder,
  # which outlives the game, and its modules with it.
  dienste_beenden "$ordner"
  # The last started first: the recorder before its sound server.
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
  rm -rf "$ordner"
}
trap aufraeumen EXIT
chmod 700 "$ordner"
export XDG_RUNTIME_DIR=$ordner
unset PULSE_SERVER SPEECHD_ADDRESS QT_QPA_PLATFORM

pulseaudio --daemonize=no -n --exit-idle-time=-1 --load="module-null-sink sink_name=stumm" \
  --load="module-native-protocol-unix auth-anonymous=1" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do [[ -S $ordner/pulse/native ]] && break; sleep 0.1; done
[[ -S $ordner/pulse/native ]] || { echo "PulseAudio startet nicht" >&2; exit 1; }
pactl set-default-sink stumm
anzeige_starten 1024x768
pids+=("$ANZEIGE_PID")
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 1

# Seconds of speech in the recording so far: samples louder than 500.
gesprochen() { od -An -v -td2 -w2 "$ordner/ton.raw" | awk '$1 > 500 || $1 < -500 { n++ } END { printf "%.2f\n", n / 16000 }'; }

parec -d stumm.monitor --format=s16le --rate=16000 --channels=1 >"$ordner/ton.raw" 2>/dev/null &
pids+=($!)
./build/window/lesoplan --hoeren &
pids+=($!)
sleep 2
xdotool key Return          # the about dialog
sleep 6                     # speech-dispatcher starts, the task is spoken
erste=$(gesprochen)
xdotool key F5
sleep 3
zweite=$(gesprochen)
xdotool type --delay 40 "123"
xdotool key Return          # a wrong answer
sleep 0.5
import -window root "$ziel"
xdotool key Return          # «nächste Zahl» has the focus
sleep 4
dritte=$(gesprochen)
echo "gesprochen bis zum Ende der ersten Aufgabe: ${erste} s, nach F5: ${zweite} s, nach der nächsten Zahl: ${dritte} s"
echo "$ziel"
