#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Checks in the linker's map that the game's start code lies together.

    startabschnitte_pruefen.py KARTE LISTE

Every listed function the program still has must lie in front of all the
others, their constants in front of the large tables, and nearly all listed
functions must still exist: a list that a
renaming has left behind lays out nothing and says so only here.
"""

import pathlib
import re
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tools"))
from linkerkarte import abschnitte, basisname  # noqa: E402

def main():
    karte, liste = sys.argv[1:3]
    gelistet = re.findall(r"^\s+(\.text\.\S+)$", open(liste, encoding="utf-8").read(), re.MULTILINE)
    if not gelistet:
        sys.exit(f"FEHLER: {liste} nennt keine Funktion")
    vorne, hinten = [], []
    inhalt = open(karte, encoding="utf-8").read()
    for name, adresse, _ in abschnitte(inhalt, ".text"):
        (vorne if basisname(name) in gelistet else hinten).append((adresse, name))
    gefunden = {basisname(name) for _, name in vorne}
    fehlend = [name for name in gelistet if name not in gefunden]
    # A function or two may go with a change of the code; the layout then
    # still holds. More than a tenth means the list is out of date.
    if len(fehlend) * 10 > len(gelistet):
        sys.exit(f"FEHLER: {len(fehlend)} von {len(gelistet)} Startfunktionen gibt es nicht mehr, etwa "
                 f"{fehlend[0]}; tools/startabschnitte.sh schreibt die Liste neu")
    if not vorne:
        sys.exit("FEHLER: keine Startfunktion im Programm")
    letzte = max(vorne)
    davor = [name for adresse, name in hinten if adresse < letzte[0]]
    if davor:
        sys.exit(f"FEHLER: {len(davor)} andere Funktionen liegen zwischen den Startfunktionen, etwa {davor[0]}")
    # Their constants lie in front of the large tables.
    konstanten, tabellen = [], []
    for name, adresse, groesse in abschnitte(inhalt, ".rodata"):
        funktion = name.removeprefix(".rodata.")
        if any(funktion.startswith(f.removeprefix(".text.") + ".") for f in gelistet):
            konstanten.append(adresse)
        elif groesse >= 4096:
            tabellen.append(adresse)
    if not konstanten or not tabellen:
        sys.exit("FEHLER: keine Konstanten der Startfunktionen oder keine großen Tabellen im Programm")
    if max(konstanten) > min(tabellen):
        sys.exit("FEHLER: Konstanten der Startfunktionen liegen hinter den großen Tabellen")
    print(f"{len(gefunden)} von {len(gelistet)} Startfunktionen liegen vorn beisammen, "
          f"ihre {len(konstanten)} Konstantenabschnitte vor den {len(tabellen)} großen Tabellen")


if __name__ == "__main__":
    main()
