# SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The input sections of a GNU ld map (-Map) with their addresses.

An input section stands on one line with its address, size and file, or,
when its name is long, alone with those on the next line.
"""

import re

FOLGEZEILE = re.compile(r"^\s+(0x[0-9a-f]+)\s+(0x[0-9a-f]+)\s+\S+")
KLON = re.compile(r"(\.(constprop|isra|part|lto_priv|cold)\.\d+)+$")


def basisname(abschnitt):
    """The section's name without the numbers the compiler gives a clone (.constprop.0, .isra.0, …)."""
    return KLON.sub("", abschnitt)


def abschnitte(karte, art):
    """(name, address, size) of each placed section whose name begins with `art` and a dot."""
    eintrag = re.compile(r"^ (" + re.escape(art) + r"\.\S+?)(?:\s+(0x[0-9a-f]+)\s+(0x[0-9a-f]+)\s+\S+)?$")
    zeilen = karte.splitlines()
    for i, zeile in enumerate(zeilen):
        treffer = eintrag.match(zeile)
        if not treffer:
            continue
        if treffer.group(2):
            adresse, groesse = treffer.group(2), treffer.group(3)
        elif i + 1 < len(zeilen) and (weiter := FOLGEZEILE.match(zeilen[i + 1])):
            adresse, groesse = weiter.group(1), weiter.group(2)
        else:
            continue
        if int(groesse, 16) > 0 and int(adresse, 16) > 0:
            yield treffer.group(1), int(adresse, 16), int(groesse, 16)
