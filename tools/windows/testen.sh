#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds Lesoplan for 64-bit Windows and tests it here under wine:
#
#   bash tools/windows/testen.sh [JOBS]
#
# Qt for Windows comes from qt_bauen.sh (built once, then kept). The build
# lies in build-windows/ of the clone, the Linux build it is compared with
# in build-windows-vergleich/ (both git-ignored). The tests of the core run
# under wine, in a wine folder of this run's own that is removed at the
# end; then lesoplan-worte.exe must print byte for byte what the Linux
# build prints, for a table of numbers and options, and write a class's
# overview in a folder with umlauts as the Linux build does, and a worksheet
# through lesoplan-arbeitsblatt.exe, into a file and to standard output. At last the
# game itself, lesoplan.exe, starts on an X server of this run's own and
# plays a task by keys, first wrong, then right, writing its record into a
# folder with umlauts.
# Prints the time of each step; exits 1 on the first failure.
set -euo pipefail
hier=$(cd "$(dirname "$0")" && pwd)
wurzel=$(cd "$hier/../.." && pwd)
jobs=${1:-$(nproc)}
bau=$wurzel/build-windows
vergleich=$wurzel/build-windows-vergleich
mingw_laufzeit=/usr/lib/gcc/x86_64-w64-mingw32/12-posix

# The cross compiler, wine, and what qt_bauen.sh needs to fetch and build
# Qt's source; installed where missing (as root).
bash "$wurzel/tools/pakete.sh" g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix mingw-w64-tools \
  wine wine64 dpkg-dev cmake ninja-build qt6-base-dev qt6-base-dev-tools libgtest-dev xvfb xdotool
for programm in wine wineserver winepath x86_64-w64-mingw32-g++-posix cmake ninja Xvfb xdotool; do
  command -v "$programm" >/dev/null || { echo "testen: $programm fehlt" >&2; exit 1; }
done
[[ -d /usr/src/googletest ]] || { echo "testen: /usr/src/googletest fehlt (libgtest-dev)" >&2; exit 1; }

beginn=$(date +%s)
schritt=$beginn
zeit() {
  local jetzt
  jetzt=$(date +%s)
  printf 'testen: %-40s %4d s\n' "$1" $((jetzt - schritt))
  schritt=$jetzt
}

qt=$(bash "$hier/qt_bauen.sh" "$jobs")
mkdir -p "$bau" "$vergleich"
zeit "Qt für Windows ($jobs Aufträge)"

cmake -S "$wurzel" -B "$bau" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$wurzel/cmake/MingwW64.cmake" \
  -DCMAKE_PREFIX_PATH="$qt" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLESOPLAN_FENSTER=ON -DLESOPLAN_BENCH=OFF \
  -Wno-dev >"$bau/testen.log" 2>&1 || { tail -30 "$bau/testen.log" >&2; exit 1; }
cmake --build "$bau" -j "$jobs" --target lesoplan-worte lesoplan-arbeitsblatt logik_tests lesoplan >>"$bau/testen.log" 2>&1 ||
  { grep -E -A12 '^FAILED|error:' "$bau/testen.log" | head -60 >&2; exit 1; }
cmake -S "$wurzel" -B "$vergleich" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLESOPLAN_FENSTER=OFF \
  -DBUILD_TESTING=OFF >"$vergleich/testen.log" 2>&1 || { tail -30 "$vergleich/testen.log" >&2; exit 1; }
cmake --build "$vergleich" -j "$jobs" --target lesoplan-worte >>"$vergleich/testen.log" 2>&1 ||
  { grep -E -A12 '^FAILED|error:' "$vergleich/testen.log" | head -60 >&2; exit 1; }
zeit "Lesoplan für Windows und Linux gebaut"

# A wine of this run's own, ended and removed at the end.
arbeit=$(mktemp -d "${TMPDIR:-/tmp}/lesoplan-windows.XXXXXX")
export WINEPREFIX=$arbeit/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# The C++ runtime of MinGW and Qt's libraries, where Windows looks for them.
export WINEPATH="$mingw_laufzeit;/usr/x86_64-w64-mingw32/lib;$qt/bin"
anzeige=
aufraeumen() {
  wineserver -k 2>/dev/null || true
  if [[ -n $anzeige ]]; then
    kill "$anzeige" 2>/dev/null || true
    wait "$anzeige" 2>/dev/null || true
  fi
  rm -rf "$arbeit"
}
trap aufraeumen EXIT
# Waits until the command succeeds, at most 30 s.
bis() {
  local ende=$((SECONDS + 30))
  until "$@"; do
    if ((SECONDS >= ende)); then
      return 1
    fi
    sleep 0.2
  done
}
# A display of this run's own, on the first free number.
nummer=150
while [[ -e /tmp/.X11-unix/X$nummer || -e /tmp/.X$nummer-lock ]]; do
  nummer=$((nummer + 1))
done
Xvfb ":$nummer" -screen 0 1024x768x24 -nolisten tcp >"$arbeit/xvfb.log" 2>&1 &
anzeige=$!
export DISPLAY=:$nummer
bis test -e "/tmp/.X11-unix/X$nummer" || { echo "testen: Xvfb startet nicht" >&2; exit 1; }
# wine's desktop starts with its first program and keeps the display it
# found then: the X server comes first.
wine wineboot -i >/dev/null 2>&1 || true
zeit "wine eingerichtet"

# The tests of the core; the ones that cannot apply on Windows say why.
if ! wine "$bau/tests/logik_tests.exe" >"$arbeit/logik.log" 2>&1; then
  tr -d '\r' <"$arbeit/logik.log" | grep -E -B20 '^\[ *FAILED *\]' | head -200 >&2
  echo "testen: Tests des Kerns unter wine misslungen" >&2
  exit 1
fi
tr -d '\r' <"$arbeit/logik.log" | grep -E '^\[ *(PASSED|SKIPPED) *\] [0-9]+ tests?' | sed 's/^/testen: /'
tr -d '\r' <"$arbeit/logik.log" | grep -E '^(Windows|wine)[ :]' | sort | uniq -c | sed 's/^/testen:   /'
zeit "Tests des Kerns unter wine"

# The same output, status and messages as the Linux build, byte for byte.
linux=$vergleich/cli/lesoplan-worte
windows=$bau/cli/lesoplan-worte.exe
fehler=0
vergleichen() {
  local name=$1 eingabe=$2
  shift 2
  local l_status=0 w_status=0
  "$linux" "$@" <"$eingabe" >"$arbeit/l.out" 2>"$arbeit/l.err" || l_status=$?
  wine "$windows" "$@" <"$eingabe" >"$arbeit/w.out" 2>"$arbeit/w.err" || w_status=$?
  if ! cmp -s "$arbeit/l.out" "$arbeit/w.out" || ! cmp -s "$arbeit/l.err" "$arbeit/w.err" ||
    ((l_status != w_status)); then
    echo "testen: lesoplan-worte $name: anders als unter Linux (Status $l_status / $w_status)" >&2
    diff <(od -c "$arbeit/l.out") <(od -c "$arbeit/w.out") | head -10 >&2 || true
    diff "$arbeit/l.err" "$arbeit/w.err" | head -10 >&2 || true
    fehler=1
  fi
}
leer=$arbeit/leer
: >"$leer"
seq 0 19999 >"$arbeit/zahlen"
"$linux" <"$arbeit/zahlen" >"$arbeit/worte"
printf '12\n1001\nzwölf\n\n  7 000 001  \n0012\n' >"$arbeit/gemischt"
vergleichen "Zahlen" "$leer" 0 7 12 21 100 101 1001 101000 1000000 101000000 123456789 999999999999999
vergleichen "Text mit Umlauten" "$leer" zwölf "Seite 12, Zeile 3" "1.000.000" "-5"
vergleichen "--duden" "$leer" --duden 1 16 17 70 1001 101000 101000000 1000000000000000000000000000000000000
vergleichen "--zahl zwölf" "$leer" --zahl zwölf dreihundertfünf "eine Million zweitausend" siebzehnhundert
vergleichen "--zahl mit Fehlern" "$leer" --zahl "zwöf" "einhundertundeins" ""
vergleichen "20 000 Zahlen" "$arbeit/zahlen"
vergleichen "20 000 Zahlen --duden" "$arbeit/zahlen" --duden
vergleichen "20 000 Zahlwörter --zahl" "$arbeit/worte" --zahl
vergleichen "gemischte Zeilen" "$arbeit/gemischt"
vergleichen "gemischte Zeilen --zeilenweise" "$arbeit/gemischt" --zeilenweise
vergleichen "--aufgaben" "$leer" --aufgaben 200 --seed 7
vergleichen "--aufgaben --stellen" "$leer" --aufgaben 100 --stellen 3-9 --nullen viele --seed 4294967295
vergleichen "--aufgaben --zahlenraum" "$leer" --aufgaben 100 --zahlenraum 1000 --nullen wenige --seed 1
vergleichen "--help" "$leer" --help
vergleichen "--version" "$leer" --version
vergleichen "falscher Aufruf" "$leer" --aufgaben zwölf
vergleichen "unbekannte Option" "$leer" --zwölf
vergleichen "--stellen ohne --aufgaben" "$leer" --stellen 3-4

# A class's overview from its records, in folders with umlauts; the second
# time it replaces the first. No temporary file may stay behind.
for seite in linux windows; do
  klasse="$arbeit/$seite/Klasse 3ä"
  mkdir -p "$klasse"
  printf '\xef\xbb\xbfZeit;Name;\xc3\x9cbung;Schreibweise;Aufgabe;Antwort;Ergebnis;Fehlerart;Versuch;L\xc3\xb6sung gezeigt;Sekunden;Wiederholung\r\n2026-03-02T08:15:30+01:00;Jürgen;lesen;Lesoplan;12;12;richtig;;1;nein;3,5;nein\r\n2026-03-02T08:16:00+01:00;Jürgen;lesen;Lesoplan;305;350;falsch;Ziffern vertauscht;1;nein;4,0;nein\r\n' \
    >"$klasse/Jürgen.csv"
done
for _ in 1 2; do
  "$linux" --auswertung "$arbeit/linux/Klasse 3ä" --ausgabe "$arbeit/linux/Übersicht.csv"
  wine "$windows" --auswertung "$(winepath -w "$arbeit/windows/Klasse 3ä")" \
    --ausgabe "$(winepath -w "$arbeit/windows/Übersicht.csv")"
done
if ! cmp -s "$arbeit/linux/Übersicht.csv" "$arbeit/windows/Übersicht.csv"; then
  echo "testen: die Übersicht der Klasse ist anders als unter Linux" >&2
  fehler=1
fi
if [[ -n $(find "$arbeit/windows" -name '.lesoplan-*') ]]; then
  echo "testen: eine vorläufige Datei ist liegen geblieben" >&2
  fehler=1
fi
# A worksheet: lesoplan-worte.exe starts lesoplan-arbeitsblatt.exe, which
# writes the PDF into a folder with umlauts, and the same bytes to standard
# output, untouched by any text mode.
blaetter="$arbeit/windows/Blätter"
mkdir -p "$blaetter"
export QT_PLUGIN_PATH
QT_PLUGIN_PATH=$(winepath -w "$qt/plugins")
wine "$windows" --arbeitsblatt 3 --seed 1 --ausgabe "$(winepath -w "$blaetter/Übung.pdf")" ||
  { echo "testen: kein Arbeitsblatt in eine Datei" >&2; fehler=1; }
wine "$windows" --arbeitsblatt 3 --seed 1 >"$arbeit/blatt.pdf" ||
  { echo "testen: kein Arbeitsblatt auf die Standardausgabe" >&2; fehler=1; }
if [[ $(head -c 5 "$arbeit/blatt.pdf") != "%PDF-" ]] || ! cmp -s "$arbeit/blatt.pdf" "$blaetter/Übung.pdf"; then
  echo "testen: das Arbeitsblatt auf der Standardausgabe ist nicht das in der Datei" >&2
  fehler=1
fi
if [[ -n $(find "$blaetter" -name '.lesoplan-*') ]]; then
  echo "testen: eine vorläufige Datei des Arbeitsblatts ist liegen geblieben" >&2
  fehler=1
fi
zeit "lesoplan-worte.exe gegen Linux verglichen"
if ((fehler != 0)); then
  exit 1
fi

# Qt's offscreen platform has no fonts under wine (the worksheet above
# has no text there); Windows' own platform draws into wine's windows on
# the X server.
protokolle="$arbeit/Protokolle 3ä"
mkdir -p "$protokolle"
wine "$bau/window/lesoplan.exe" -platform windows --protokoll "$(winepath -w "$protokolle")" \
  >"$arbeit/spiel.log" 2>&1 &
# Ended with wine at the end, without a word of the shell about it.
disown
fenster() { xdotool search --name "$1" >/dev/null 2>&1; }
bis fenster "Info zu Lesoplan" || { cat "$arbeit/spiel.log" >&2; echo "testen: das Spiel zeigt kein Fenster" >&2; exit 1; }
# The window that says who made the game, then a wrong answer.
zeilen() { [[ $(find "$protokolle" -name '*.csv' -exec cat {} + 2>/dev/null | grep -c ';lesen;') -ge $1 ]]; }
bis sh -c 'xdotool key Return; sleep 0.5; ! xdotool search --name "Info zu Lesoplan" >/dev/null 2>&1' ||
  { echo "testen: das Info-Fenster schließt nicht" >&2; exit 1; }
xdotool type --delay 30 1
xdotool key Return
bis zeilen 1 || { echo "testen: keine Zeile im Protokoll nach der ersten Antwort" >&2; exit 1; }
protokoll=$(find "$protokolle" -name '*.csv' | head -1)
erste=$(tail -1 "$protokoll")
aufgabe=$(cut -d';' -f5 <<<"$erste")
[[ $(cut -d';' -f6-7 <<<"$erste") == "1;falsch" ]] || { echo "testen: erste Antwort: $erste" >&2; exit 1; }
# The second try, right.
xdotool key ctrl+a
xdotool type --delay 30 "$aufgabe"
xdotool key Return
bis zeilen 2 || { echo "testen: keine Zeile im Protokoll nach der zweiten Antwort" >&2; exit 1; }
zweite=$(tail -1 "$protokoll")
[[ $(cut -d';' -f5-7,9 <<<"$zweite") == "$aufgabe;$aufgabe;richtig;2" ]] ||
  { echo "testen: zweite Antwort: $zweite" >&2; exit 1; }
echo "testen: das Spiel unter wine: «$aufgabe» falsch, dann richtig, im Protokoll $(basename "$protokoll")"
zeit "lesoplan.exe unter wine gespielt"
echo "testen: alles wie unter Linux, zusammen $(($(date +%s) - beginn)) s"
