#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package into a temporary folder and checks it with
# lintian (no errors allowed) and against what it must depend on.
set -euo pipefail
build=$(cd "$1" && pwd)
quelle=$(cd "$(dirname "$0")/../.." && pwd)
source "$quelle/tests/dienste.sh"
eigener_ordner

# lintian keeps its database of the package's programs in $TMPDIR.
export TMPDIR=$ordner

# The project's own contact, as its changelog names it.
projekt=$(sed -n 's/^ -- \(.*>\)  .*$/\1/p' "$quelle/paket/changelog" | head -n 1)
[[ $projekt == *" <"*@*">" ]] || falsch "paket/changelog nennt keinen Kontakt: «$projekt»"

# Who the package names, for the login, the machine's name, the full name
# of the account and what the builder set: an address they gave is theirs;
# a guessed one that reaches nobody gives way to the project's contact.
#   Anmeldung|Rechner|Kontoname|Umgebung|erwartet (- for the project's contact)
regel=$ordner/verwalter.cmake
cat >"$regel" <<EOF
include("$quelle/paket/Verwalterregel.cmake")
lesoplan_verwalter(ergebnis "\${ANMELDUNG}" "\${RECHNER}" "\${KONTONAME}")
message("\${ergebnis}")
EOF
while IFS='|' read -r anmeldung rechner kontoname umgebung erwartet; do
  [[ $erwartet == - ]] && erwartet=$projekt
  umgebung=(${umgebung:+"$umgebung"})
  verwalter=$(env -u DEBEMAIL -u EMAIL -u DEBFULLNAME -u NAME "${umgebung[@]}" \
    cmake -D ANMELDUNG="$anmeldung" -D RECHNER="$rechner" -D KONTONAME="$kontoname" -P "$regel" 2>&1) || true
  [[ $verwalter == "$erwartet" ]] ||
    falsch "$anmeldung an «$rechner» ($kontoname, ${umgebung[*]}): «$verwalter» statt «$erwartet»"
done <<'EOF'
paula|schule.example.org|Paula Probe||Paula Probe <paula@schule.example.org>
paula|PC3.Schule.Example.ORG|Paula Probe||Paula Probe <paula@PC3.Schule.Example.ORG>
paula.probe|pc-3.schule.de|||paula.probe <paula.probe@pc-3.schule.de>
paula|schule.example.org||NAME=Paula P.|Paula P. <paula@schule.example.org>
paula|schule.example.org|Paula Probe|DEBFULLNAME=P. Probe|P. Probe <paula@schule.example.org>
paula|vm|Paula Probe||-
paula|localhost|Paula Probe||-
paula|vm.localdomain|Paula Probe||-
paula|pc3.local|Paula Probe||-
paula|pc3.schule.lan|Paula Probe||-
paula|pc3.schule.keinedomain|Paula Probe||-
paula|192.168.1.20|Paula Probe||-
paula|pc_3.schule.de|Paula Probe||-
paula|-pc3.schule.de|Paula Probe||-
paula|pc3..schule.de|Paula Probe||-
paula||Paula Probe||-
|schule.example.org|||-
paula probe|schule.example.org|||-
root|schule.example.org|root||-
root|vm|root|DEBFULLNAME=Paula Probe|-
root|vm|root|EMAIL=verwaltung@schule.example.org|Die Lesoplan-Entwickler <verwaltung@schule.example.org>
root|vm|root|DEBEMAIL=Paula Probe <paula@example.org>|Paula Probe <paula@example.org>
root|vm|root|EMAIL=root@vm|Die Lesoplan-Entwickler <root@vm>
EOF

# Built by whoever runs cpack, with what they set in the environment and
# cpack's -D options first. Each package must be well-formed.
bauen() {
  local angaben=()
  while [[ ${1-} == -D ]]; do
    angaben+=("$1" "$2")
    shift 2
  done
  rm -rf "$ordner/bau"
  mkdir "$ordner/bau"
  (cd "$ordner/bau" && env -u DEBEMAIL -u EMAIL -u DEBFULLNAME -u NAME "$@" \
    cpack --config "$build/CPackConfig.cmake" -B "$ordner/bau" "${angaben[@]}" >/dev/null)
  pakete=("$ordner"/bau/lesoplan_*.deb)
  [[ ${#pakete[@]} == 1 && -f ${pakete[0]} ]] || { echo "FEHLER: kein Paket gebaut" >&2; exit 1; }
  paket=${pakete[0]}
}
# lintian warns that it runs as root; that is CI's normal case.
lintian_pruefen() {
  lintian --fail-on error,warning --tag-display-limit 0 "$paket" 2> >(grep -v 'root privileges' >&2) ||
    falsch "lintian meldet Fehler oder Warnungen ($(dpkg-deb -f "$paket" Maintainer))"
}

bauen DEBFULLNAME="Paula Probe" EMAIL=paula@example.org
[[ $(dpkg-deb -f "$paket" Maintainer) == "Paula Probe <paula@example.org>" ]] ||
  falsch "Maintainer ist nicht DEBFULLNAME mit EMAIL: $(dpkg-deb -f "$paket" Maintainer)"

# A builder who gave no address, on this machine as it is: the package
# names their login at the machine, as Debian's own tools do, or the
# project's contact, and passes lintian either way.
bauen
anmeldung=$(id -un)
rechner=$(head -n 1 /etc/mailname 2>/dev/null || hostname --fqdn 2>/dev/null || hostname)
verwalter=$(dpkg-deb -f "$paket" Maintainer)
[[ $verwalter == "$projekt" || ($verwalter == *[^\ \<\>]" <$anmeldung@$rechner>" && $verwalter != *"<"*"<"*) ]] ||
  falsch "Maintainer ohne Adresse ist weder «Name <$anmeldung@$rechner>» noch «$projekt»: $verwalter"
lintian_pruefen

# ... and on a machine whose name has no domain, as school PCs and build
# containers have, whoever builds there, root as well.
bauen -D LESOPLAN_RECHNERNAME=vm
[[ $(dpkg-deb -f "$paket" Maintainer) == "$projekt" ]] ||
  falsch "Maintainer an einem Rechner ohne Domain ist nicht «$projekt»: $(dpkg-deb -f "$paket" Maintainer)"
lintian_pruefen

# A maintainer given to cpack wins over everything found.
bauen -D LESOPLAN_RECHNERNAME=vm -D CPACK_DEBIAN_PACKAGE_MAINTAINER="Paketprobe <root@vm>" EMAIL=paula@example.org
[[ $(dpkg-deb -f "$paket" Maintainer) == "Paketprobe <root@vm>" ]] ||
  falsch "Maintainer ist nicht der für cpack angegebene: $(dpkg-deb -f "$paket" Maintainer)"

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
