#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a test program with a $TMPDIR that only its owner may enter, as
# pam_tmpdir or a private /tmp gives, inside a folder of this script's own
# that others may pass through: what the program makes for other users
# belongs there. Fails if the program fails or leaves anything in either.
#
#   geschlossen_pruefen.sh PROGRAMM [ARGUMENT …]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../dienste.sh"
eigener_ordner
offen=$ordner
chmod 711 "$offen"
geschlossen=$offen/geschlossen
mkdir -m 700 "$geschlossen"

status=0
TMPDIR=$geschlossen "$@" || status=$?

reste=$(find "$offen" "$geschlossen" -mindepth 1 -maxdepth 1 ! -path "$geschlossen" -printf '  %p\n')
if [[ -n $reste ]]; then
  echo "FEHLER: zurückgelassen in $offen:" >&2
  echo "$reste" >&2
  status=1
fi
if [[ $(stat -c %a "$geschlossen") != 700 ]]; then
  echo "FEHLER: \$TMPDIR ist nicht mehr 0700, sondern $(stat -c %a "$geschlossen")" >&2
  status=1
fi
exit $status
