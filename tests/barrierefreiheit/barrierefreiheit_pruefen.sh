#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The game as a screen reader meets it: on an X server, a D-Bus session and
# an accessibility bus of the test's own, read and played through AT-SPI.
#
#   barrierefreiheit_pruefen.sh LESOPLAN LESOPLAN-WORTE UEBUNG [OPTION …]
set -euo pipefail
spiel=$1 worte=$2 uebung=$3
shift 3
hier=$(dirname "$0")
source "$hier/../dienste.sh"
sitzung anzeige bus barrierefreiheit
mkdir -m 700 "$ordner/einstellungen"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 XDG_CONFIG_HOME=$ordner/einstellungen XDG_CONFIG_DIRS=$ordner/einstellungen
timeout 60 /usr/bin/python3 "$hier/fenster_lesen.py" "$worte" "$uebung" "$spiel" "$@"
