#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
#
# SPDX-License-Identifier: GPL-3.0-or-later

# tst_ton stops at once (qFatal, no destructors) when a program it needs is
# missing. What it made by then must not outlive it: its folder in $TMPDIR.
#
#   abbruch_pruefen.sh TST_TON
set -euo pipefail
ton=$1
source "$(dirname "${BASH_SOURCE[0]}")/../dienste.sh"
eigener_ordner
mkdir "$ordner/tmp" "$ordner/leer"

status=0
ausgabe=$(env TMPDIR="$ordner/tmp" PATH="$ordner/leer" "$ton" 2>&1) || status=$?
if ((status == 0)) || [[ $ausgabe != *"pulseaudio fehlt"* ]]; then
  echo "FEHLER: tst_ton ohne pulseaudio endet nicht mit seiner Meldung (Status $status):" >&2
  echo "$ausgabe" >&2
  exit 1
fi
reste=$(find "$ordner/tmp" -mindepth 1 -maxdepth 1 -printf '  %f\n')
if [[ -n $reste ]]; then
  echo "FEHLER: tst_ton hat nach seinem Abbruch in \$TMPDIR zurückgelassen:" >&2
  echo "$reste" >&2
  exit 1
fi
