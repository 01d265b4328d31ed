#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Writes made-up records of a class into a folder, as the game writes them:
ORDNER SCHUELER ANTWORTEN [SITZUNGEN] gives SCHUELER pupils with ANTWORTEN
answers in all, spread over SITZUNGEN sessions each (default 20). For
measuring the overview and for looking at it; never real pupils."""

import random
import sys
from pathlib import Path

KOPF = "Zeit;Name;Übung;Schreibweise;Aufgabe;Antwort;Ergebnis;Fehlerart;Versuch;Lösung gezeigt;Sekunden\r\n"
ARTEN = ["Zahlendreher", "Null fehlt", "Null zu viel", "Stelle verschoben", "Ziffer falsch", "andere Zahl",
         "Rechtschreibung"]


def gruppiert(ziffern: str) -> str:
    teile = []
    while ziffern:
        teile.insert(0, ziffern[-3:])
        ziffern = ziffern[:-3]
    return " ".join(teile)


def main() -> None:
    ordner = Path(sys.argv[1])
    schueler = int(sys.argv[2])
    antworten = int(sys.argv[3])
    sitzungen = int(sys.argv[4]) if len(sys.argv) > 4 else 20
    zufall = random.Random(7)
    ordner.mkdir(parents=True, exist_ok=True)
    je_sitzung = max(1, antworten // (schueler * sitzungen))
    for s in range(schueler):
        name = f"Kind {s + 1:02d}"
        neigung = zufall.choice(ARTEN)
        for t in range(sitzungen):
            zeilen = [KOPF]
            versuch = 0
            aufgabe = ""
            for _ in range(je_sitzung):
                if versuch == 0:
                    aufgabe = str(zufall.randint(10, 999999))
                versuch += 1
                richtig = zufall.random() < 0.7
                art = "" if richtig else (neigung if zufall.random() < 0.6 else zufall.choice(ARTEN))
                antwort = aufgabe if richtig else aufgabe[::-1]
                zeilen.append(f"2026-03-{t % 28 + 1:02d}T08:{t % 60:02d}:00+01:00;{name};lesen;Lesoplan;"
                              f"{gruppiert(aufgabe)};{antwort};{'richtig' if richtig else 'falsch'};{art};"
                              f"{versuch};nein;3,5\r\n")
                if richtig or versuch == 3:
                    versuch = 0
            datei = ordner / f"Kind_{s + 1:02d}_2026-03-{t % 28 + 1:02d}_08-{t % 60:02d}-00.csv"
            datei.write_bytes(("\ufeff" + "".join(zeilen)).encode())


if __name__ == "__main__":
    main()
