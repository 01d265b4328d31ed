#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package into a temporary folder and checks it with
# lintian (no errors allowed) and against what it must depend on.
set -euo pipefail
build=$1
ordner=$(mktemp -d)
trap 'rm -rf "$ordner"' EXIT
fehler=0
falsch() { echo "FEHLER: $*" >&2; fehler=1; }

# A maintainer for the check only; a real build names its builder.
cpack --config "$build/CPackConfig.cmake" -B "$ordner" -D CPACK_DEBIAN_PACKAGE_MAINTAINER="Paketprobe <paketprobe@example.org>" >/dev/null
pakete=("$ordner"/lesoplan_*.deb)
[[ ${#pakete[@]} == 1 && -f ${pakete[0]} ]] || { echo "FEHLER: kein Paket gebaut" >&2; exit 1; }
paket=${pakete[0]}

abhaengig=$(dpkg-deb -f "$paket" Depends)
namen=$(tr ',' '\n' <<<"$abhaengig" | awk '{ print $1 }')
for noetig in fonts-liberation2 qt6-translations-l10n libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6 libc6; do
  grep -qxF "$noetig" <<<"$namen" || falsch "Depends nennt $noetig nicht: $abhaengig"
done
# The voice is recommended, never required.
empfohlen=$(dpkg-deb -f "$paket" Recommends | tr ',' '\n' | awk '{ print $1 }')
for sprache in qt6-speech-speechd-plugin speech-dispatcher speech-dispatcher-espeak-ng espeak-ng; do
  grep -qxF "$sprache" <<<"$empfohlen" || falsch "Recommends nennt $sprache nicht"
  grep -qxF "$sprache" <<<"$namen" && falsch "Depends verlangt $sprache"
done
[[ $(dpkg-deb -f "$paket" Package) == lesoplan ]] || falsch "falscher Paketname"
inhalt=$(dpkg-deb -c "$paket")
grep -q ' ./usr/bin/lesoplan$' <<<"$inhalt" || falsch "das Spiel fehlt im Paket"

# lintian warns that it runs as root; that is CI's normal case.
lintian --fail-on error --tag-display-limit 0 "$paket" 2> >(grep -v 'root privileges' >&2) || falsch "lintian meldet Fehler"
exit $fehler
