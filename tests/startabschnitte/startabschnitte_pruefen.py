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

import re
import sys

ABSCHNITT = re.compile(r"^ (\.text\.\S+)(?:\s+(0x[0-9a-f]+)\s+(0x[0-9a-f]+)\s+\S+)?$")
DATEN = re.compile(r"^ (\.rodata\.\S+)(?:\s+(0x[0-9a-f]+)\s+(0x[0-9a-f]+)\s+\S+)?$")
FOLGEZEILE = re.compile(r"^\s+(0x[0-9a-f]+)\s+(0x[0-9a-f]+)\s+\S+")
KLON = re.compile(r"(\.(constprop|isra|part|lto_priv|cold)\.\d+)+$")


def abschnitte(karte):
    zeilen = karte.splitlines()
    for i, zeile in enumerate(zeilen):
        treffer = ABSCHNITT.match(zeile)
        if not treffer:
            continue
        if treffer.group(2):
            adresse, groesse = treffer.group(2), treffer.group(3)
        elif i + 1 < len(zeilen) and (weiter := FOLGEZEILE.match(zeilen[i + 1])):
            adresse, groesse = weiter.group(1), weiter.group(2)
        else:
            continue
        if int(groesse, 16) > 0 and int(adresse, 16) > 0:
            yield treffer.group(1), int(adresse, 16)


def datenabschnitte(karte):
    zeilen = karte.splitlines()
    for i, zeile in enumerate(zeilen):
        treffer = DATEN.match(zeile)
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


def main():
    karte, liste = sys.argv[1:3]
    gelistet = re.findall(r"^\s+(\.text\.\S+)$", open(liste, encoding="utf-8").read(), re.MULTILINE)
    if not gelistet:
        sys.exit(f"FEHLER: {liste} nennt keine Funktion")
    vorne, hinten = [], []
    for name, adresse in abschnitte(open(karte, encoding="utf-8").read()):
        (vorne if KLON.sub("", name) in gelistet else hinten).append((adresse, name))
    gefunden = {KLON.sub("", name) for _, name in vorne}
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
    for name, adresse, groesse in datenabschnitte(open(karte, encoding="utf-8").read()):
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
