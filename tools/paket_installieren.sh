#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package, installs it on this machine with apt-get, runs
# both programs from PATH and removes the package again. Needs root; the test
# command runs it in CI, or when asked with --installieren.
set -euo pipefail
cd "$(dirname "$0")/.."
rm -rf build/paket-deb
cpack --config build/CPackConfig.cmake -B build/paket-deb -D CPACK_DEBIAN_PACKAGE_MAINTAINER="Paketprobe <paketprobe@example.org>" >/dev/null
paket=$(echo build/paket-deb/lesoplan_*.deb)
echo "Paket: $paket ($(stat -c %s "$paket") Bytes)"
echo "Depends: $(dpkg-deb -f "$paket" Depends)"

ordner=$(mktemp -d)
DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y -q "./$paket"
trap 'DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 purge -y -q lesoplan >/dev/null; rm -rf "$ordner"' EXIT

ausgabe=$(cd / && lesoplan-worte 1234)
[[ $ausgabe == 'eintausend zweihundertvierunddreißig' ]] || { echo "FEHLER: lesoplan-worte 1234 gab «$ausgabe»" >&2; exit 1; }
echo "lesoplan-worte 1234: $ausgabe"
blatt=$ordner/blatt.pdf
(cd / && lesoplan-worte --arbeitsblatt 40 --seed 1 --ausgabe "$blatt")
[[ $(head -c 5 "$blatt") == '%PDF-' ]] || { echo "FEHLER: kein Arbeitsblatt" >&2; exit 1; }
rm -f "$blatt"
echo "lesoplan-worte --arbeitsblatt: PDF geschrieben"
status=0
mkdir -m 700 "$ordner/laufzeit"
(cd / && QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$ordner/laufzeit timeout 3 lesoplan >/dev/null 2>&1) || status=$?
[[ $status == 124 ]] || { echo "FEHLER: lesoplan endete mit Status $status" >&2; exit 1; }
echo "lesoplan läuft aus dem PATH"

DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 purge -y -q lesoplan >/dev/null
trap - EXIT
bash tests/dienste.sh beenden "$ordner"
rm -rf "$ordner"
reste=$(ls /usr/bin/lesoplan /usr/bin/lesoplan-worte /usr/libexec/lesoplan /usr/share/doc/lesoplan \
  /usr/share/icons/hicolor/*/apps/lesoplan.* /usr/share/metainfo/de.lesoplan.* 2>/dev/null || true)
[[ -z $reste ]] || { echo "FEHLER: nach dem Entfernen bleiben: $reste" >&2; exit 1; }
echo "Paket entfernt, nichts bleibt zurück"
