#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the build into a temporary DESTDIR under /usr and checks the tree:
# exactly the expected files, valid desktop entry and metainfo, icons of the
# sizes their folders name, clean manual pages, and programs that run there.
set -euo pipefail
build=$1
quelle=$(cd "$(dirname "$0")/../.." && pwd)
source "$quelle/tests/dienste.sh"
eigener_ordner
ziel=$ordner

DESTDIR=$ziel cmake --install "$build" --prefix /usr >/dev/null
cd "$ziel"

erwartet='usr/bin/lesoplan
usr/bin/lesoplan-worte
usr/libexec/lesoplan/lesoplan-arbeitsblatt
usr/libexec/lesoplan/liblesoplan-stimmwerk.so
usr/share/applications/de.lesoplan.Lesoplan.desktop
usr/share/doc/lesoplan/changelog.gz
usr/share/doc/lesoplan/copyright
usr/share/doc/lesoplan/examples/ABLAGE.INI
usr/share/doc/lesoplan/handbuch/arbeitsblatt.png
usr/share/doc/lesoplan/handbuch/groesse200.png
usr/share/doc/lesoplan/handbuch/hoeren.png
usr/share/doc/lesoplan/handbuch/index.html
usr/share/doc/lesoplan/handbuch/kontrast.png
usr/share/doc/lesoplan/handbuch/lesoplan.png
usr/share/doc/lesoplan/handbuch/lineatur.png
usr/share/doc/lesoplan/handbuch/schreiben.png
usr/share/doc/lesoplan/handbuch/vollbild.png
usr/share/icons/hicolor/128x128/apps/lesoplan.png
usr/share/icons/hicolor/256x256/apps/lesoplan.png
usr/share/icons/hicolor/32x32/apps/lesoplan.png
usr/share/icons/hicolor/48x48/apps/lesoplan.png
usr/share/icons/hicolor/64x64/apps/lesoplan.png
usr/share/icons/hicolor/scalable/apps/lesoplan.svg
usr/share/man/man1/lesoplan-worte.1.gz
usr/share/man/man1/lesoplan.1.gz
usr/share/metainfo/de.lesoplan.Lesoplan.metainfo.xml'
vorhanden=$(find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort)
if [[ $vorhanden != "$erwartet" ]]; then
  falsch "installierte Dateien weichen ab:"
  diff <(echo "$erwartet") <(echo "$vorhanden") >&2 || true
fi

# The example settings file is the one the reader is tested with.
cmp -s "$quelle/data/ABLAGE.INI" usr/share/doc/lesoplan/examples/ABLAGE.INI \
  || falsch "die Beispiel-ABLAGE.INI weicht von data/ABLAGE.INI ab"

for programm in usr/bin/lesoplan usr/bin/lesoplan-worte usr/libexec/lesoplan/lesoplan-arbeitsblatt; do
  [[ -x $programm ]] || falsch "$programm ist nicht ausführbar"
done

desktop-file-validate usr/share/applications/de.lesoplan.Lesoplan.desktop || falsch "Desktop-Eintrag ungültig"
appstreamcli validate --no-net --no-color usr/share/metainfo/de.lesoplan.Lesoplan.metainfo.xml >/dev/null \
  || falsch "AppStream-Metadaten ungültig"
grep -qx 'Icon=lesoplan' usr/share/applications/de.lesoplan.Lesoplan.desktop || falsch "Desktop-Eintrag nennt ein anderes Symbol"
grep -qx 'Exec=lesoplan' usr/share/applications/de.lesoplan.Lesoplan.desktop || falsch "Desktop-Eintrag startet ein anderes Programm"
# The listening exercise sits in the menu beside the game.
aktion=$(sed -n '/^\[Desktop Action Hoeren\]$/,/^\[/p' usr/share/applications/de.lesoplan.Lesoplan.desktop)
grep -qx 'Actions=Hoeren;Schreiben;' usr/share/applications/de.lesoplan.Lesoplan.desktop \
  || falsch "Desktop-Eintrag nennt nicht die Aktionen Hoeren und Schreiben"
grep -qx 'Name=Zahlen hören' <<<"$aktion" || falsch "Aktion «Zahlen hören» fehlt im Desktop-Eintrag"
grep -qx 'Exec=lesoplan --hoeren' <<<"$aktion" || falsch "Aktion «Zahlen hören» startet nicht lesoplan --hoeren"
# ... and so does the writing exercise.
aktion=$(sed -n '/^\[Desktop Action Schreiben\]$/,/^\[/p' usr/share/applications/de.lesoplan.Lesoplan.desktop)
grep -qx 'Name=Zahlwörter schreiben' <<<"$aktion" || falsch "Aktion «Zahlwörter schreiben» fehlt im Desktop-Eintrag"
grep -qx 'Exec=lesoplan --schreiben' <<<"$aktion" || falsch "Aktion «Zahlwörter schreiben» startet nicht lesoplan --schreiben"

# A PNG's width and height are the big-endian words at bytes 16 and 20.
for png in usr/share/icons/hicolor/*x*/apps/lesoplan.png; do
  groesse=$(basename "$(dirname "$(dirname "$png")")")
  read -r breite hoehe < <(od -An -tu1 -j16 -N8 "$png" |
    awk '{ print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }')
  [[ "${breite}x${hoehe}" == "$groesse" ]] || falsch "$png ist ${breite}x${hoehe}, nicht $groesse"
done

for seite in usr/share/man/man1/*.1.gz; do
  warnungen=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$seite" 2>&1 >/dev/null)
  [[ -z $warnungen ]] || falsch "$seite: $warnungen"
done

[[ $(usr/bin/lesoplan-worte 1234) == 'eintausend zweihundertvierunddreißig' ]] || falsch "lesoplan-worte rechnet falsch"
# The installed tool finds its worksheet program in the package's folder.
[[ $(usr/bin/lesoplan-worte --arbeitsblatt 2 --seed 1 | head -c 5) == '%PDF-' ]] || falsch "kein Arbeitsblatt"

# The game reads its settings file beside the executable and must not write
# there: start it, let it run, and compare the folder.
vorher=$(ls -la usr/bin)
status=0
QT_QPA_PLATFORM=offscreen timeout 3 usr/bin/lesoplan >/dev/null 2>&1 || status=$?
[[ $status == 124 ]] || falsch "das Spiel endete mit Status $status statt zu laufen"
[[ $(ls -la usr/bin) == "$vorher" ]] || falsch "das Spiel hat in usr/bin geschrieben"
# The desktop action's command line. The voice gets ready behind the about
# dialog; an address where no speech-dispatcher listens keeps this check from
# starting one.
status=0
SPEECHD_ADDRESS=unix_socket:$ziel/kein-sprachdienst QT_QPA_PLATFORM=offscreen timeout 3 usr/bin/lesoplan --hoeren \
  >/dev/null 2>&1 || status=$?
[[ $status == 124 ]] || falsch "lesoplan --hoeren endete mit Status $status statt zu laufen"
status=0
QT_QPA_PLATFORM=offscreen timeout 3 usr/bin/lesoplan --schreiben >/dev/null 2>&1 || status=$?
[[ $status == 124 ]] || falsch "lesoplan --schreiben endete mit Status $status statt zu laufen"
status=0
meldung=$(QT_QPA_PLATFORM=offscreen timeout 3 usr/bin/lesoplan --zuhoeren 2>&1 >/dev/null) || status=$?
[[ $status == 2 && $meldung == *zuhoeren* ]] || falsch "falsche Angabe: Status $status, «$meldung»"

exit $fehler
