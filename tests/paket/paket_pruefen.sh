#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package into a temporary folder and checks it with
# lintian (no errors allowed) and against what it must depend on.
set -euo pipefail
build=$(cd "$1" && pwd)
ordner=$(mktemp -d)
trap 'rm -rf "$ordner"' EXIT
fehler=0
falsch() { echo "FEHLER: $*" >&2; fehler=1; }

# lintian keeps its database of the package's programs in $TMPDIR.
export TMPDIR=$ordner

# Built by whoever runs cpack: once as a builder who gave an address, and
# once as one who gave none, for whom the package names their login at the
# machine, as Debian's own tools do. Each package must be well-formed.
bauen() {
  rm -rf "$ordner/bau"
  mkdir "$ordner/bau"
  (cd "$ordner/bau" && env -u DEBEMAIL -u EMAIL -u DEBFULLNAME -u NAME "$@" \
    cpack --config "$build/CPackConfig.cmake" -B "$ordner/bau" >/dev/null)
  pakete=("$ordner"/bau/lesoplan_*.deb)
  [[ ${#pakete[@]} == 1 && -f ${pakete[0]} ]] || { echo "FEHLER: kein Paket gebaut" >&2; exit 1; }
  paket=${pakete[0]}
}
# lintian warns that it runs as root; that is CI's normal case.
lintian_pruefen() {
  lintian --fail-on error,warning --tag-display-limit 0 "$@" "$paket" 2> >(grep -v 'root privileges' >&2) ||
    falsch "lintian meldet Fehler oder Warnungen ($(dpkg-deb -f "$paket" Maintainer))"
}

bauen DEBFULLNAME="Paula Probe" EMAIL=paula@example.org
[[ $(dpkg-deb -f "$paket" Maintainer) == "Paula Probe <paula@example.org>" ]] ||
  falsch "Maintainer ist nicht DEBFULLNAME mit EMAIL: $(dpkg-deb -f "$paket" Maintainer)"

bauen
anmeldung=$(id -un)
rechner=$(head -n 1 /etc/mailname 2>/dev/null || hostname --fqdn 2>/dev/null || hostname)
verwalter=$(dpkg-deb -f "$paket" Maintainer)
[[ $verwalter == *[^\ \<\>]" <$anmeldung@$rechner>" && $verwalter != *"<"*"<"* ]] ||
  falsch "Maintainer ohne Adresse ist nicht «Name <$anmeldung@$rechner>»: $verwalter"
# The builder's own address may be one that lintian rightly calls no
# contact (root's, or at a machine without a mail domain, as in CI); that
# is the builder's, not the package's.
lintian_pruefen --suppress-tags root-in-contact,bogus-mail-host

# The rest is checked on the package of a builder who gave DEBEMAIL.
bauen DEBEMAIL="Paula Probe <paula.probe@example.org>"
[[ $(dpkg-deb -f "$paket" Maintainer) == "Paula Probe <paula.probe@example.org>" ]] ||
  falsch "Maintainer ist nicht DEBEMAIL: $(dpkg-deb -f "$paket" Maintainer)"
lintian_pruefen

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

exit $fehler
