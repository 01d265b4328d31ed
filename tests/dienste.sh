#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The private desktop sessions of the tests and the tools, and the services
# a test may leave running.
#
# Sourced, it defines the functions and starts nothing:
#   eigener_ordner     a folder of the script's own in $TMPDIR, $ordner, that
#                      goes with everything started in it when the script
#                      ends, also when it fails or is interrupted; add the
#                      processes you start to `prozesse`
#   sitzung TEIL…      such a folder with a private home and runtime folder,
#                      none of the desktop's buses, servers or settings, and
#                      the parts asked for, each started in turn and waited
#                      for until it answers:
#     anzeige[=BxH]      Xvfb on a display number that is free (DISPLAY)
#     fenstermanager     openbox on it
#     bus                a D-Bus session bus (DBUS_SESSION_BUS_ADDRESS)
#     barrierefreiheit   the AT-SPI accessibility bus (needs bus)
#     ton                PulseAudio with the silent sink «stumm» as default
#     sprachdienst       speech-dispatcher, logging what it is given into
#                        $LESOPLAN_SPRACHPROTOKOLL;
#     sprachdienst=stumm the same with a voice that says nothing at once
#     deutsch            a German locale for what is started after it
#   hintergrund NAME BEFEHL…   starts a process of the session, its output in
#                      $ordner/NAME.log, its process id in $! and `prozesse`
#   warten [SEKUNDEN] BEFEHL…  until the command succeeds (default 10 s)
#   falsch TEXT        names a fault and sets fehler=1
#   fenster TITEL, sichtbar ID, offen TITEL   a window's id, whether it shows
#   spiel_zeigen BEFEHL…   starts the game and waits for its about dialog
#   infofenster_schliessen closes it with Enter, as a pupil does
#   spiel_schliessen   closes the main window with Alt+F4 and checks that
#                      the game ends with 0
#
# Run as a program:
#   dienste.sh sitzung TEIL…     starts a session, writes its environment
#                                (NUL-separated) to ORDNER/umgebung, prints
#                                ORDNER and runs until its standard input
#                                ends; then everything in it ends
#   dienste.sh beenden ORDNER…   ends the services that live in the folders
#   dienste.sh pruefen ORDNER…   the same, but names them and fails if any ran
#
# A service lives in a folder if its command line, its runtime folder or its
# home lies in it, or if its environment carries the mark LESOPLAN_TESTLAUF
# with that folder (the suite marks every test with its build folder).
# Every process a session starts carries the mark LESOPLAN_SITZUNG with the
# session's folder, and so does all they start in turn: a daemon that
# detaches, or one that a bus starts on demand, is found by it, whatever
# its name. speech-dispatcher, which the game's voice starts on demand, and
# its modules are also found by their folders.

hier_dienste=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# Prints "PID NAME" of every service living in one of the folders.
dienste_finden() {
  local eintrag pid name ordner umgebung befehl gefunden zeile
  for ordner in "$@"; do
    [[ -n $ordner ]] || continue
    # Whatever a session started, by its mark.
    while IFS= read -r eintrag; do
      pid=${eintrag#/proc/}
      pid=${pid%/environ}
      # It may end between the two looks.
      if lebt "$pid" && name=$(cat "/proc/$pid/comm" 2>/dev/null); then
        echo "$pid $name"
      fi
    done < <(grep -lzF "LESOPLAN_SITZUNG=$ordner" /proc/[0-9]*/environ 2>/dev/null)
    [[ -d $ordner ]] || continue
    # speech-dispatcher writes its process id into its runtime folder, as
    # speech-dispatcher/pid/speech-dispatcher.pid.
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
    case $name in
      speech-dispatch* | sd_* | pulseaudio | Xvfb | openbox | dbus-daemon | at-spi*) ;;
      *) continue ;;
    esac
    # A zombie has ended; only its parent can still collect it.
    lebt "$pid" || continue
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
    # not always answer: a second's grace, then the end. A stopped process
    # takes no signal but this one until it goes on.
    kill -TERM "${pids[@]}" 2>/dev/null
    kill -CONT "${pids[@]}" 2>/dev/null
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
# the given number of seconds (10 without one); fails if it never does.
#   warten [SEKUNDEN] BEFEHL …
warten() {
  local zehntel=100
  if [[ $1 =~ ^[0-9]+$ ]]; then
    zehntel=$(($1 * 10))
    shift
  fi
  for ((; zehntel > 0; zehntel--)); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

fehler=0
falsch() {
  echo "FEHLER: $*" >&2
  fehler=1
}

# A folder of the script's own, with the processes it starts: they are
# added to `prozesse`, and when the script ends they are ended, the last
# started first, then every service living in the folder, and the folder
# goes. An interrupted script ends the same way.
eigener_ordner() {
  ordner=$(mktemp -d -t lesoplan-sitzung.XXXXXX)
  chmod 700 "$ordner"
  prozesse=()
  trap eigenen_ordner_raeumen EXIT
  trap 'exit 129' HUP
  trap 'exit 130' INT
  trap 'exit 143' TERM
  trap 'exit 141' PIPE
}
eigenen_ordner_raeumen() {
  local status=$? i pid
  # All of it, whatever fails on the way, and with the script's own status.
  set +e
  trap '' HUP INT TERM PIPE
  for ((i = ${#prozesse[@]} - 1; i >= 0; i--)); do
    pid=${prozesse[i]}
    if lebt "$pid"; then
      kill -TERM "$pid" 2>/dev/null
      kill -CONT "$pid" 2>/dev/null
    fi
  done
  if ((${#prozesse[@]})); then
    abwarten 50 "${prozesse[@]}" || kill -KILL "${prozesse[@]}" 2>/dev/null
    wait "${prozesse[@]}" 2>/dev/null
  fi
  # What they started in turn, and the speech-dispatcher that the game's
  # voice starts in the runtime folder, which outlives the game.
  dienste_beenden "$ordner"
  rm -rf "$ordner"
  exit "$status"
}

# Names what did not start, with the end of what it said.
startet_nicht() {
  echo "FEHLER: $1 startet nicht" >&2
  [[ ! -s $ordner/$1.log ]] || tail -n 20 "$ordner/$1.log" >&2
  return 1
}

hintergrund() {
  local name=$1
  shift
  env LESOPLAN_SITZUNG="$ordner" "$@" >"$ordner/$name.log" 2>&1 &
  prozesse+=($!)
}

sitzung() {
  local teil variable
  eigener_ordner
  mkdir -m 700 "$ordner/heim" "$ordner/laufzeit"
  # Nothing of the desktop the script was started in.
  for variable in $(compgen -e); do
    case $variable in
      DISPLAY | WAYLAND_* | DBUS_SESSION_* | AT_SPI_* | PULSE_* | SPEECHD_* | QT_* | XDG_CONFIG_HOME | XDG_DATA_HOME | \
        XDG_CACHE_HOME | XDG_STATE_HOME | XDG_SESSION_* | XDG_CURRENT_DESKTOP | GSETTINGS_*)
        unset "$variable"
        ;;
    esac
  done
  export HOME=$ordner/heim XDG_RUNTIME_DIR=$ordner/laufzeit GSETTINGS_BACKEND=memory
  # Only read by a sanitizer build: what the libraries below the game leave.
  export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}suppressions=$hier_dienste/fenstermanager/asan-unterdrueckungen.txt"
  for teil in "$@"; do
    case $teil in
      anzeige) anzeige_starten ;;
      anzeige=*) anzeige_starten "${teil#*=}" ;;
      fenstermanager) openbox_starten ;;
      bus) bus_starten ;;
      barrierefreiheit) barrierefreiheit_starten ;;
      ton) ton_starten ;;
      sprachdienst) sprachdienst_starten ;;
      sprachdienst=stumm) sprachdienst_starten stumm ;;
      deutsch) deutsch_einstellen ;;
      *)
        echo "FEHLER: kein Teil einer Sitzung: $teil" >&2
        false
        ;;
    esac || return 1
  done
}

anzeige_antwortet() { xdpyinfo >/dev/null 2>&1; }

# Xvfb picks a free display number itself and says which (-displayfd), so
# two sessions never meet; on a busy machine a client may still be turned
# away just after, so it is ready once one got in. May be called again
# after the server was ended.
anzeige_starten() {
  local groesse=${1:-1024x768} datei=$ordner/anzeige.nummer
  rm -f "$datei"
  env LESOPLAN_SITZUNG="$ordner" Xvfb -displayfd 3 -screen 0 "${groesse}x24" -nolisten tcp \
    3>"$datei" >"$ordner/Xvfb.log" 2>&1 &
  ANZEIGE_PID=$!
  prozesse+=("$ANZEIGE_PID")
  warten 60 test -s "$datei" || startet_nicht Xvfb || return 1
  DISPLAY=:$(tr -dc '0-9' <"$datei")
  export DISPLAY QT_QPA_PLATFORM=xcb
  warten 60 anzeige_antwortet || startet_nicht Xvfb
}

fenstermanager_da() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }

# A display just started may still turn a client away on a busy machine;
# openbox then ends at once, and is started again until the deadline.
openbox_laeuft_oder_ist_da() { fenstermanager_da || ! kill -0 "$OPENBOX_PID" 2>/dev/null; }
openbox_starten() {
  local ende=$((SECONDS + 60))
  while ((SECONDS < ende)); do
    hintergrund openbox openbox
    OPENBOX_PID=$!
    warten $((ende - SECONDS)) openbox_laeuft_oder_ist_da || break
    fenstermanager_da && return 0
  done
  startet_nicht openbox
}

bus_antwortet() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.GetId >/dev/null 2>&1
}

# A path as a D-Bus address wants it: every byte but letters, digits and
# -_/.* as %XX, so that a $TMPDIR with a blank or an umlaut does too.
bus_maskiert() {
  local byte ergebnis=
  for byte in $(printf '%s' "$1" | od -An -v -tx1); do
    case $byte in
      2[adef] | 3[0-9] | 4[1-9a-f] | 5[0-9af] | 6[1-9a-f] | 7[0-9a]) ergebnis+=$(printf "\\x$byte") ;;
      *) ergebnis+=%$byte ;;
    esac
  done
  printf '%s' "$ergebnis"
}

bus_starten() {
  local datei=$ordner/bus.adresse
  env LESOPLAN_SITZUNG="$ordner" dbus-daemon --session --nofork --nopidfile --nosyslog \
    --address="unix:path=$(bus_maskiert "$XDG_RUNTIME_DIR/bus")" --print-address=3 3>"$datei" >"$ordner/dbus.log" 2>&1 &
  prozesse+=($!)
  warten 60 test -s "$datei" || startet_nicht dbus || return 1
  DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$datei")
  export DBUS_SESSION_BUS_ADDRESS
  warten 60 bus_antwortet || startet_nicht dbus
}

# Asked only once the launcher holds its name: a call to a name nobody
# holds would have the bus start a second one.
barrierefreiheit_da() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \
    string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true' &&
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress 2>/dev/null |
    grep -q 'string "unix:'
}

barrierefreiheit_starten() {
  [[ -n ${DBUS_SESSION_BUS_ADDRESS:-} ]] || { echo "FEHLER: barrierefreiheit braucht bus" >&2; return 1; }
  hintergrund at-spi /usr/libexec/at-spi-bus-launcher --launch-immediately
  warten 60 barrierefreiheit_da || startet_nicht at-spi
}

ton_da() { [[ -S $XDG_RUNTIME_DIR/pulse/native ]] && pactl set-default-sink stumm >/dev/null 2>&1; }

ton_starten() {
  hintergrund pulseaudio pulseaudio --daemonize=no -n --exit-idle-time=-1 \
    --load="module-null-sink sink_name=stumm" --load="module-native-protocol-unix auth-anonymous=1"
  warten 60 ton_da || startet_nicht pulseaudio
}

sprachdienst_da() { [[ -S $XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock ]]; }

# With the voice «stumm», which says nothing and is done at once, what it
# was given is in its log and nothing waits for sound played in real time;
# it still wants a sound server to start.
sprachdienst_starten() {
  local konfiguration=$HOME/.config/speech-dispatcher
  if [[ ${1:-} == stumm ]]; then
    mkdir -p "$konfiguration/modules"
    { cat /etc/speech-dispatcher/speechd.conf && echo 'DefaultModule "stumm-generic"'; } >"$konfiguration/speechd.conf"
    printf '%s\n' 'GenericExecuteSynth "true"' 'AddVoice "de" "MALE1" "de"' 'DefaultVoice "de"' \
      'GenericLanguage "de" "de" "utf-8"' >"$konfiguration/modules/stumm-generic.conf"
  fi
  mkdir -p "$ordner/sprachdienst"
  export LESOPLAN_SPRACHPROTOKOLL=$ordner/sprachdienst/speech-dispatcher.log
  hintergrund speech-dispatcher speech-dispatcher -s -l 5 -L "$ordner/sprachdienst" -t 0
  warten 60 sprachdienst_da || startet_nicht speech-dispatcher
}

# Orca speaks and labels in the language of the locale, and speech-
# dispatcher refuses to start in one that is not there: a machine with only
# C.UTF-8 gets a German one of the session's own.
deutsch_einstellen() {
  local variable
  for variable in $(compgen -e); do
    [[ $variable != LC_* ]] || unset "$variable"
  done
  export LANG=de_DE.UTF-8 LANGUAGE=de
  if ! locale -a 2>/dev/null | grep -qx 'de_DE.utf8'; then
    mkdir -p "$ordner/sprache"
    localedef -i de_DE -f UTF-8 "$ordner/sprache/de_DE.UTF-8" >"$ordner/localedef.log" 2>&1 ||
      startet_nicht localedef || return 1
    export LOCPATH=$ordner/sprache
  fi
}

# The id of the first visible window whose title matches, empty if none.
fenster() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1; }
offen() { [[ -n $(fenster "$1") ]]; }
sichtbar() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }

# Starts the game (BEFEHL…) in the session and waits for its about dialog:
# the game's process id is then in spiel_pid, the ids of the dialog and of
# the main window in dialog and haupt.
spiel_zeigen() {
  hintergrund spiel "$@"
  spiel_pid=$!
  warten 20 offen '^Info zu Lesoplan$' || { echo "FEHLER: kein Infofenster" >&2; cat "$ordner/spiel.log" >&2; exit 1; }
  dialog=$(fenster '^Info zu Lesoplan$')
  haupt=$(fenster '^Zahlen in Wortschreibweise$')
  [[ -n $haupt ]] || { echo "FEHLER: kein Hauptfenster" >&2; exit 1; }
}

# Enter closes the about dialog; the game is then at its first task.
infofenster_schliessen() {
  xdotool windowactivate --sync "$dialog" key Return 2>/dev/null
  warten eval '! sichtbar "$dialog"' || { echo "FEHLER: Enter schließt das Infofenster nicht" >&2; exit 1; }
}

# Closed as a pupil closes it, the game ends with 0; a sanitizer build
# also reports no leak, though Qt found no session bus to talk to.
spiel_schliessen() {
  local status=0
  xdotool windowactivate --sync "$haupt" key alt+F4 2>/dev/null
  warten eval '! kill -0 "$spiel_pid" 2>/dev/null' || falsch "das Spiel endet nicht, wenn sein Fenster geschlossen wird"
  wait "$spiel_pid" || status=$?
  [[ $status == 0 ]] || { falsch "das Spiel endete mit Status $status"; cat "$ordner/spiel.log" >&2; }
}

# Not under set -e: a process that ends while it is looked at is no error.
if [[ ${BASH_SOURCE[0]} == "$0" ]]; then
  auftrag=${1:-}
  shift || true
  case $auftrag in
    sitzung)
      sitzung "$@" || exit 1
      { env -0 && printf 'LESOPLAN_SITZUNG=%s\0' "$ordner"; } >"$ordner/umgebung"
      echo "$ordner"
      read -r _ || true
      ;;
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
      echo "Aufruf: $0 sitzung TEIL…|beenden ORDNER…|pruefen ORDNER…" >&2
      exit 2
      ;;
  esac
fi
