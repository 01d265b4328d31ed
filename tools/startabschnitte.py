#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Writes the list of the game's start code for the linker.

Reads the functions of the program that callgrind saw run (one name per
line, demangled, as callgrind_annotate prints them), finds each one's
input section in the linker's map and lists those sections by name, so
that a new run changes only the lines of functions that came or went. A clone that the compiler numbers (.constprop.0, .isra.0, …) is
named with its base, so that a new number does not lose it.

    startabschnitte.py MAP PROGRAMM FUNKTIONEN > window/start/startfunktionen.cmake
"""

import bisect
import subprocess
import sys

from linkerkarte import abschnitte, basisname

KOPF = """\
# SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Written by tools/startabschnitte.sh: the sections of the functions the
# game runs until its about dialog shows, by name, which
# cmake/Startabschnitte.cmake puts in front of the rest of the code.
set(lesoplan_startfunktionen
"""
FUSS = ")\n"
def adressen(programm):
    """Demangled function name -> addresses in the program."""
    ausgabe = subprocess.run(["nm", "-C", programm], capture_output=True, text=True, check=True).stdout
    namen = {}
    for zeile in ausgabe.splitlines():
        teile = zeile.split(" ", 2)
        if len(teile) == 3 and teile[0] and teile[1] in ("t", "T", "w", "W"):
            namen.setdefault(teile[2], []).append(int(teile[0], 16))
    return namen


def main():
    karte, programm, funktionen = sys.argv[1:4]
    liste = sorted(abschnitte(open(karte, encoding="utf-8").read(), ".text"), key=lambda a: a[1])
    anfaenge = [a[1] for a in liste]
    namen = adressen(programm)
    gewaehlt = []
    for zeile in open(funktionen, encoding="utf-8"):
        for adresse in namen.get(zeile.strip(), []):
            k = bisect.bisect_right(anfaenge, adresse) - 1
            if k >= 0 and liste[k][1] <= adresse < liste[k][1] + liste[k][2]:
                basis = basisname(liste[k][0])
                if basis not in gewaehlt and not basis.startswith(".text.unlikely."):
                    gewaehlt.append(basis)
    if not gewaehlt:
        sys.exit("startabschnitte.py: keine Funktion des Programms im Linker-Verzeichnis gefunden")
    sys.stdout.write(KOPF)
    for basis in sorted(gewaehlt):
        sys.stdout.write(f"  {basis}\n")
    sys.stdout.write(FUSS)


if __name__ == "__main__":
    main()
