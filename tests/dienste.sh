#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The services a test may leave running: the speech-dispatcher that the
# game's voice starts on demand (with its modules), and the PulseAudio and
# Xvfb that tests start themselves. Speech-dispatcher detaches from the
# game and outlives it, and its modules are not even its children, so a
# test cannot wait for them; they are found by the folders they live in.
#
#   dienste.sh beenden ORDNER…   ends those that live in the folders
#   dienste.sh pruefen ORDNER…   the same, but names them and fails if any ran
#
# A service lives in a folder if its command line, its runtime folder or its
# home lies in it, or if its environment carries the mark LESOPLAN_TESTLAUF
# with that folder (the suite marks every test with its build folder).
# Sourced, it only defines the functions, eigener_ordner among them.

# Prints "PID NAME" of every service living in one of the folders.
dienste_finden() {
  local eintrag pid name ordner umgebung befehl gefunden zeile
  # speech-dispatcher writes its process id into its runtime folder, as
  # speech-dispatcher/pid/speech-dispatcher.pid.
  for ordner in "$@"; do
    [[ -d $ordner ]] || continue
    while IFS= read -r eintrag; do
      pid=$(<"$eintrag") || continue
      if [[ $pid =~ ^[0-9]+$ && -r /proc/$pid/comm && $(</proc/"$pid"/comm) == speech-dispatch* ]]; then
        echo "$pid speech-dispatcher"
      fi
    done < <(find "$ordner" -maxdepth 6 -path '*/speech-dispatcher/pid/*.pid' -type f 2>/dev/null)
  done
  for eintrag in /proc/[0-9]*; do
    pid=${eintrag#/proc/}
    { name=$(<"$eintrag/comm"); } 2>/dev/null || continue
    [[ $name == speech-dispatch* || $name == sd_* || $name == pulseaudio || $name == Xvfb ]] || continue
    # A zombie has ended; only its parent can still collect it.
    if [[ $(awk '{ print $3 }' "$eintrag/stat" 2>/dev/null) == Z ]]; then
      continue
    fi
    befehl=$(tr '\0' ' ' 2>/dev/null <"$eintrag/cmdline") || continue
    umgebung=$(tr '\0' '\n' 2>/dev/null <"$eintrag/environ") || continue
    gefunden=
    for ordner in "$@"; do
      [[ -n $ordner ]] || continue
      if [[ $befehl == *"$ordner"* ]]; then
        gefunden=1
      fi
      while IFS= read -r zeile; do
        case $zeile in
          "XDG_RUNTIME_DIR=$ordner" | "XDG_RUNTIME_DIR=$ordner"/* | "HOME=$ordner" | "HOME=$ordner"/* | \
            "LESOPLAN_TESTLAUF=$ordner") gefunden=1 ;;
        esac
      done <<<"$umgebung"
    done
    if [[ -n $gefunden ]]; then
      echo "$pid $name"
    fi
  done
  return 0
}

lebt() {
  local zustand
  zustand=$(awk '{ print $3 }' "/proc/$1/stat" 2>/dev/null) || return 1
  [[ -n $zustand && $zustand != [ZX] ]]
}

# Ends every service living in the folders: asked politely first, then
# killed, and waited for until it is gone.
dienste_beenden() {
  local pids runde
  for runde in 1 2; do
    mapfile -t pids < <(dienste_finden "$@" | awk '{ print $1 }' | sort -un)
    ((${#pids[@]})) || return 0
    # speech-dispatcher waits for its modules before it ends, and they do
    # not always answer: a second's grace, then the end.
    kill -TERM "${pids[@]}" 2>/dev/null
    abwarten 10 "${pids[@]}" || kill -KILL "${pids[@]}" 2>/dev/null
    abwarten 30 "${pids[@]}"
    # A module may have been started while its speech-dispatcher ended:
    # look once more.
  done
  return 0
}

# Waits up to the given tenths of a second until none of the processes lives.
abwarten() {
  local zehntel=$1 pid
  shift
  for ((; zehntel > 0; zehntel--)); do
    for pid in "$@"; do
      if lebt "$pid"; then
        sleep 0.1
        continue 2
      fi
    done
    return 0
  done
  return 1
}

# Runs the command every tenth of a second until it succeeds, for up to
# the given number of seconds; fails if it never does.
#   warten SEKUNDEN BEFEHL …
warten() {
  local zehntel=$(($1 * 10))
  shift
  for ((; zehntel > 0; zehntel--)); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# A folder of the script's own, with the processes it starts: they are
# added to `prozesse`, and when the script ends they are ended, the last
# started first, then every service living in the folder, and the folder
# goes.
eigener_ordner() {
  ordner=$(mktemp -d)
  chmod 700 "$ordner"
  prozesse=()
  trap eigenen_ordner_raeumen EXIT
}
eigenen_ordner_raeumen() {
  local i
  for ((i = ${#prozesse[@]} - 1; i >= 0; i--)); do
    kill "${prozesse[i]}" 2>/dev/null || true
  done
  ((${#prozesse[@]} == 0)) || wait "${prozesse[@]}" 2>/dev/null || true
  # The game's voice starts a speech-dispatcher in the runtime folder,
  # which outlives the game, and its modules with it.
  dienste_beenden "$ordner"
  rm -rf "$ordner"
}

# Not under set -e: a process that ends while it is looked at is no error.
if [[ ${BASH_SOURCE[0]} == "$0" ]]; then
  auftrag=${1:-}
  shift || true
  case $auftrag in
    beenden) dienste_beenden "$@" ;;
    pruefen)
      reste=$(dienste_finden "$@" | sort -un)
      if [[ -n $reste ]]; then
        echo "FEHLER: Dienste der Tests laufen noch:" >&2
        while read -r pid _; do
          echo "  $pid: $(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null)" >&2
        done <<<"$reste"
        dienste_beenden "$@"
        exit 1
      fi
      ;;
    *)
      echo "Aufruf: $0 beenden|pruefen ORDNER…" >&2
      exit 2
      ;;
  esac
fi
