#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The game as a screen reader meets it: on an X server, a D-Bus session and
# an accessibility bus of the test's own, read and played through AT-SPI.
#
#   barrierefreiheit_pruefen.sh LESOPLAN LESOPLAN-WORTE UEBUNG [OPTION …]
set -euo pipefail
if [[ -z ${DBUS_SESSION_BUS_ADDRESS:-} || -z ${LESOPLAN_EIGENER_BUS:-} ]]; then
  LESOPLAN_EIGENER_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
spiel=$1 worte=$2 uebung=$3
shift 3
hier=$(dirname "$0")
source "$hier/../dienste.sh"
source "$hier/../../tools/anzeige.sh"
eigener_ordner
anzeige_starten
prozesse+=("$ANZEIGE_PID")
mkdir -m 700 "$ordner/laufzeit" "$ordner/einstellungen"
export XDG_RUNTIME_DIR=$ordner/laufzeit HOME=$ordner
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$ordner/bus.log" 2>&1 &
prozesse+=($!)
# Only read by a sanitizer build.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}suppressions=$hier/../fenstermanager/asan-unterdrueckungen.txt"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME=$ordner/einstellungen \
  XDG_CONFIG_DIRS=$ordner/einstellungen
timeout 60 /usr/bin/python3 "$hier/fenster_lesen.py" "$worte" "$uebung" "$spiel" "$@"
