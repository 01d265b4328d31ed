#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the scripts that play the game under Xvfb and openbox for the
# README's pictures: a private session of tests/dienste.sh, which goes with
# all that was started in it when the script ends, and the steps they
# share. `vorfuehrung_einstellen TEXT` gives the game settings of the
# script's own, `fenster_starten BxH` the screen and openbox, `spiel_starten
# OPTION…` the game past its about dialog; `druecken TASTE…` presses keys
# and waits for what they change on the screen, `kasten` copies the box
# that has the focus, `aufnahme_starten` records the silent sink and
# `gesprochen_abwarten` waits for the voice; `zahlendreher ZIFFERN` gives
# the digits with two of them swapped.
source tests/dienste.sh
sitzung

# Settings of the script's own, not the machine's.
vorfuehrung_einstellen() {
  mkdir -p "$ordner/einstellungen/lesoplan"
  printf '%s' "$1" >"$ordner/einstellungen/lesoplan/ABLAGE.INI"
  export XDG_CONFIG_HOME=$ordner/einstellungen XDG_CONFIG_DIRS=$ordner/keine
}

fenster_starten() {
  anzeige_starten "$1" && openbox_starten || exit 1
}

# Starts the game and closes its about dialog with Enter, as a pupil does;
# the game is then at its first task. Its process id is in spiel_pid.
spiel_starten() {
  spiel_zeigen ./build/window/lesoplan "$@"
  infofenster_schliessen
  bild_merken
}

# Presses the keys and waits until the screen shows what they changed.
druecken() {
  bild_merken
  xdotool key "$@"
  bild_abwarten
}

# What the screen shows, as a checksum.
bildschirm() { import -window root rgb:- 2>/dev/null | md5sum; }
bild_merken() { bild_vorher=$(bildschirm); }
# Waits until the screen differs from what bild_merken saw and then looks
# the same twice in a row, and remembers it for the next step.
bild_abwarten() {
  local frist=$((SECONDS + ${1:-10})) jetzt zuletzt=
  while ((SECONDS < frist)); do
    jetzt=$(bildschirm)
    if [[ $jetzt != "$bild_vorher" && $jetzt == "$zuletzt" ]]; then
      bild_vorher=$jetzt
      return 0
    fi
    zuletzt=$jetzt
    sleep 0.2
  done
  echo "FEHLER: der Bildschirm zeigt nach ${1:-10} s nichts Neues" >&2
  exit 1
}

# Copies the box that has the focus (Ctrl+A, Ctrl+C) and moves the cursor,
# which ends the selection; prints what it holds. The clipboard holds a
# mark first, so that the copy is seen when it has arrived.
kasten() {
  local marke="– warten –"
  printf "%s" "$marke" | env LESOPLAN_SITZUNG="$ordner" xclip -selection clipboard >/dev/null 2>&1
  xdotool key ctrl+a ctrl+c ctrl+Home
  warten eval '[[ $(xclip -o -selection clipboard 2>/dev/null) != "$marke" ]]' ||
    { echo "FEHLER: nichts kopiert" >&2; exit 1; }
  xclip -o -selection clipboard
}

# Records the silent sink into $ordner/ton.raw, 16-bit samples at 16 kHz.
aufnahme_starten() {
  env LESOPLAN_SITZUNG="$ordner" parec -d stumm.monitor --format=s16le --rate=16000 --channels=1 \
    >"$ordner/ton.raw" 2>"$ordner/aufnahme.log" &
  prozesse+=($!)
  warten test -s "$ordner/ton.raw" || { echo "FEHLER: die Aufnahme beginnt nicht" >&2; exit 1; }
}

# Seconds of speech in the recording $ordner/ton.raw so far: samples
# louder than 500; and whether its last second was quiet.
gesprochen() { od -An -v -td2 -w2 "$ordner/ton.raw" | awk '$1 > 500 || $1 < -500 { n++ } END { printf "%.2f\n", n / 16000 }'; }
still() { tail -c 32000 "$ordner/ton.raw" | od -An -v -td2 -w2 | awk '$1 > 500 || $1 < -500 { laut = 1 } END { exit laut }'; }
# Waits until more than SEKUNDEN were spoken and the voice is quiet again,
# for up to 30 s, and prints the seconds spoken then.
gesprochen_abwarten() {
  local vorher=$1 frist=$((SECONDS + 30)) jetzt
  while ((SECONDS < frist)); do
    jetzt=$(gesprochen)
    if awk -v j="$jetzt" -v v="$vorher" 'BEGIN { exit !(j > v) }' && still; then
      echo "$jetzt"
      return 0
    fi
    sleep 0.2
  done
  echo "FEHLER: nach $vorher s Sprache nach 30 s nichts mehr gehört" >&2
  exit 1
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
