#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The private desktop session of tests/dienste.sh: every part it starts
# answers once it is started, and however the script that started it ends
# (at its end, failing under set -e, stopped by a signal, its output pipe
# broken, or the Python test that asked for it ending or being killed),
# nothing of it is left: no process that carries its mark or names its
# folder, and not the folder.
set -euo pipefail
hier=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$hier/dienste.sh"
eigener_ordner
teile=(deutsch anzeige=800x600 fenstermanager bus barrierefreiheit ton sprachdienst=stumm)

# What a script in the session does: checks every part, says its folder,
# then ends as asked.
cat >"$ordner/skript.sh" <<'SKRIPT'
set -euo pipefail
source "$1"
bericht=$2 wie=$3
shift 3
sitzung "$@"
antwortet() { "$@" >/dev/null 2>&1; }
fehlt=()
antwortet xdpyinfo || fehlt+=(anzeige)
antwortet xprop -root _NET_SUPPORTING_WM_CHECK || fehlt+=(fenstermanager)
antwortet dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.GetId || fehlt+=(bus)
antwortet dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress ||
  fehlt+=(barrierefreiheit)
antwortet pactl info || fehlt+=(ton)
antwortet spd-say -w -l de zwölf || fehlt+=(sprachdienst)
grep -qs 'Incoming text' "$LESOPLAN_SPRACHPROTOKOLL" || fehlt+=(sprachprotokoll)
[[ $(locale 2>/dev/null | grep '^LC_MESSAGES=') == *de_DE* ]] || fehlt+=(deutsch)
# A daemon that leaves its parent, as speech-dispatcher's modules do.
setsid env LESOPLAN_SITZUNG="$ordner" sleep 300 &
printf '%s\n%s\n' "$ordner" "${fehlt[*]}" >"$bericht"
case $wie in
  ende) exit 3 ;;
  fehler) false ;;
  signal)
    hintergrund warten sleep 300
    wait
    ;;
  rohr) for ((i = 0; ; i++)); do echo "Zeile $i"; done ;;
esac
SKRIPT

# Python's entry, which ends the session as its block ends or as the
# process goes, however it goes.
cat >"$ordner/sitzung.py" <<'PYTHON'
import os, signal, subprocess, sys
sys.path.insert(0, sys.argv[1])
from sitzung import Sitzung
s = Sitzung(*sys.argv[4:])
fehlt = [] if subprocess.run(["xdpyinfo"], env=s.umgebung, capture_output=True).returncode == 0 else ["anzeige"]
with open(sys.argv[2], "w") as f:
    f.write(f"{s.ordner}\n{' '.join(fehlt)}\n")
if sys.argv[3] == "python-getoetet":
    os.kill(os.getpid(), signal.SIGKILL)
s.beenden()
PYTHON

# Whether anything of the session reported in BERICHT is left.
reste() {
  local sitzung=$1
  [[ -n $sitzung ]] || return 1
  [[ -e $sitzung ]] && echo "der Ordner $sitzung"
  grep -lzF "LESOPLAN_SITZUNG=$sitzung" /proc/[0-9]*/environ 2>/dev/null | sed 's|/environ$||; s|^/proc/|Prozess |'
  dienste_finden "$sitzung" | sed 's/^/Dienst /'
  return 0
}
weg() { [[ -z $(reste "$1") ]]; }

for wie in ende fehler signal rohr python python-getoetet; do
  bericht=$ordner/bericht-$wie
  status=0
  case $wie in
    # The shell would name the killed one on standard error.
    python*) { /usr/bin/python3 "$ordner/sitzung.py" "$hier" "$bericht" "$wie" "${teile[@]}" || status=$?; } \
      2>"$ordner/python-$wie.log" ;;
    signal)
      bash "$ordner/skript.sh" "$hier/dienste.sh" "$bericht" "$wie" "${teile[@]}" &
      pid=$!
      warten 60 eval 'test -s "$bericht" || ! kill -0 "$pid" 2>/dev/null' || falsch "$wie: die Sitzung meldet sich nicht"
      kill -TERM "$pid"
      wait "$pid" || status=$?
      ;;
    rohr) bash "$ordner/skript.sh" "$hier/dienste.sh" "$bericht" "$wie" "${teile[@]}" 2>/dev/null | head -n 1 >/dev/null ||
      status=$? ;;
    *) bash "$ordner/skript.sh" "$hier/dienste.sh" "$bericht" "$wie" "${teile[@]}" || status=$? ;;
  esac
  sitzung= fehlt=
  if ! { read -r sitzung && read -r fehlt; } 2>/dev/null <"$bericht"; then
    falsch "$wie: kein Bericht"
    [[ ! -s $ordner/python-$wie.log ]] || cat "$ordner/python-$wie.log" >&2
    continue
  fi
  [[ -z $fehlt ]] || falsch "$wie: antwortet nicht: $fehlt"
  case $wie in
    ende) erwartet=3 ;;
    fehler) erwartet=1 ;;
    signal) erwartet=143 ;;
    python-getoetet) erwartet=137 ;;
    *) erwartet=0 ;;
  esac
  # Through a broken pipe the script's own status is not seen.
  [[ $wie == rohr || $status == "$erwartet" ]] || falsch "$wie: Status $status statt $erwartet"
  # A killed Python leaves the ending to the session, which sees its
  # standard input end.
  warten 30 weg "$sitzung" || falsch "$wie: zurückgelassen: $(reste "$sitzung" | tr '\n' ' ')"
  dienste_beenden "$sitzung"
  rm -rf "$sitzung"
done
exit $fehler
