#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The game against an X server of the test's own that misbehaves: started
# with standard error closed it still shows its window; with too little
# memory, and on a display that has stopped answering, it ends with status
# 1 and a German message instead of hanging.
#
#   anzeige_pruefen.sh SPIEL [SANIERT]
#
# SANIERT is ON for a sanitizer build, whose reserved memory no memory
# limit leaves room for: that case is left out there.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../dienste.sh"
spiel=$1
saniert=${2:-OFF}

hauptfenster() { xwininfo -root -tree 2>/dev/null | grep -q '"Zahlen in Wortschreibweise"'; }

sitzung anzeige
xserver=$ANZEIGE_PID

# Without XDG_RUNTIME_DIR Qt warns at once; with standard error closed that
# warning must not land in the connection to the display. Qt then makes a
# runtime folder in $TMPDIR, which is to be the test's own.
TMPDIR=$ordner env -u XDG_RUNTIME_DIR "$spiel" 2>&- >"$ordner/ohne-fehlerausgabe.log" &
spielprozess=$!
prozesse+=("$spielprozess")
warten 10 hauptfenster || falsch "mit geschlossener Fehlerausgabe erscheint kein Fenster"
[[ $(readlink "/proc/$spielprozess/fd/2") == /dev/null ]] ||
  falsch "die geschlossene Fehlerausgabe ist nicht auf /dev/null gelegt"
kill -KILL "$spielprozess" 2>/dev/null || true
wait "$spielprozess" 2>/dev/null || true

# Ends with the message rather than waiting: `timeout` only ends a test
# that would otherwise hang.
endetMit() {
  local erwartet=$1 beschreibung=$2 status=0
  shift 2
  local anfang=$SECONDS
  timeout 30 "$@" >/dev/null 2>"$ordner/fehler" || status=$?
  local dauer=$((SECONDS - anfang))
  ((status == 1)) || falsch "$beschreibung: Status $status statt 1 nach $dauer s"
  [[ $(<"$ordner/fehler") == "$erwartet" ]] || falsch "$beschreibung: «$(<"$ordner/fehler")»"
  ((dauer <= 15)) || falsch "$beschreibung: erst nach $dauer s beendet"
}

if [[ $saniert != ON ]]; then
  endetMit "lesoplan: Das Spiel kann nicht laufen: Das System gibt ihm nicht genug Speicher oder Prozesse." \
    "mit 100 MB Adressraum" bash -c 'ulimit -v 100000 && exec "$1"' - "$spiel"
fi

kill -STOP "$xserver"
keine_antwort="lesoplan: Die Anzeige «$DISPLAY» (DISPLAY) antwortet nicht. Das Spiel braucht eine grafische Oberfläche."
endetMit "$keine_antwort" "angehaltene Anzeige" "$spiel"
# Also where whoever started the game blocks the signal its deadline uses:
# a signal mask is inherited across exec.
endetMit "$keine_antwort" "angehaltene Anzeige, SIGALRM gesperrt" /usr/bin/python3 -c \
  'import os, signal, sys; signal.pthread_sigmask(signal.SIG_BLOCK, {signal.SIGALRM}); os.execv(sys.argv[1], sys.argv[1:])' \
  "$spiel"

exit $fehler
