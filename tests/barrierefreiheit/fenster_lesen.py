# SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Reads the game through the AT-SPI bus as a screen reader does, and plays
tasks through the accessibility interface alone: it sets the answer's text
and presses buttons by their actions, never with a key or the mouse.

    fenster_lesen.py LESOPLAN-WORTE UEBUNG LESOPLAN [OPTION …]

UEBUNG is lesen, hoeren or schreiben, the exercise that the options start.
LESOPLAN-WORTE turns the task into its answer. Prints what fails, exits 1.
The game is started once the listener is in place: an event sent before
that would be lost."""

import atexit
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib

worte_programm, uebung, spiel = sys.argv[1], sys.argv[2], sys.argv[3:]
fehler = []
gehoert = []


def pruefen(bedingung, text):
    if not bedingung:
        fehler.append(text)
        print("FEHLER:", text, file=sys.stderr)
    return bedingung


def abbrechen(text):
    pruefen(False, text)
    sys.exit(1)


def spiel_starten():
    protokoll = tempfile.TemporaryFile(mode="w+")
    prozess = subprocess.Popen(spiel, stdout=protokoll, stderr=subprocess.STDOUT)

    def beenden():
        prozess.kill()
        prozess.wait()
        if fehler or sys.exc_info()[0] is not None:
            protokoll.seek(0)
            print("--- lesoplan:", protokoll.read(), sep="\n", file=sys.stderr)

    atexit.register(beenden)


def ereignisse_abholen():
    kontext = GLib.MainContext.default()
    while kontext.iteration(False):
        pass


def warten(bedingung, sekunden=10):
    ende = time.monotonic() + sekunden
    while time.monotonic() < ende:
        ereignisse_abholen()
        if bedingung():
            return True
        time.sleep(0.05)
    ereignisse_abholen()
    return bedingung()


def alle(knoten):
    yield knoten
    for i in range(knoten.childCount):
        kind = knoten.getChildAtIndex(i)
        if kind is not None:
            yield from alle(kind)


def suchen(wurzel, rolle, name=None):
    for k in alle(wurzel):
        # What is being said on a control stands in front of its own name.
        if k.getRoleName() == rolle and (name is None or k.name == name or k.name.endswith("\n" + name)):
            return k
    return None


def finden(wurzel, rolle, name=None, sekunden=10):
    gefunden = []
    warten(lambda: gefunden.append(suchen(wurzel, rolle, name)) or gefunden[-1] is not None, sekunden)
    if gefunden[-1] is None:
        abbrechen(f"kein {rolle} «{name}»")
    return gefunden[-1]


def zustand(knoten, z):
    return knoten.getState().contains(z)


def druecken(knopf):
    pruefen(zustand(knopf, pyatspi.STATE_ENABLED), f"«{knopf.name}» ist gesperrt")
    aktionen = knopf.queryAction()
    pruefen(aktionen.nActions > 0, f"«{knopf.name}» hat keine Aktion")
    aktionen.doAction(0)


def text_von(knoten):
    t = knoten.queryText()
    return t.getText(0, t.characterCount)


def fokus_bekommen(ereignis):
    """What a screen reader reads as the focus comes: the name, then the description."""
    if ereignis.detail1:
        gehoert.append(f"{ereignis.source.name or ''}\n{ereignis.source.description or ''}")


def gezeigt(ereignis):
    """A notification is read out by its name as it is shown."""
    if ereignis.detail1 and ereignis.source.getRole() == pyatspi.ROLE_NOTIFICATION:
        gehoert.append(ereignis.source.name or "")


def ansagen_mit(teile):
    return [b for b in gehoert if all(teil in b for teil in teile)]


def ansage_erwarten(teile, was):
    """Said once: one focus or notification carries all of `teile`."""
    if isinstance(teile, str):
        teile = [teile]
    if warten(lambda: ansagen_mit(teile)):
        # A second one that follows at once is as wrong: it is looked for
        # until a deadline, and seen as soon as it comes.
        warten(lambda: len(ansagen_mit(teile)) > 1, 0.3)
    gesagt = ansagen_mit(teile)
    pruefen(len(gesagt) == 1, f"{was}: «{' … '.join(teile)}» {len(gesagt)}-mal angesagt, in {gehoert}")
    for zeichen in (":", ";", "(", ")", "«", "»"):
        pruefen(not any(zeichen in g for g in gesagt), f"{was}: «{zeichen}» in {gesagt}")
    gehoert.clear()
    return gesagt[0] if gesagt else ""


def antwort_auf(aufgabe):
    """The task's answer: the digits of the words, or the words of the digits."""
    if uebung == "schreiben":
        # Said digit by digit; hints after it may hold numbers of their own.
        namen = ["null", "eins", "zwei", "drei", "vier", "fünf", "sechs", "sieben", "acht", "neun"]
        ziffern = "".join(str(namen.index(w)) for w in aufgabe.split(".")[0].replace(",", " ").split())
        # The exercise asks for the Duden's spelling where none is set.
        aus = subprocess.run([worte_programm, "--duden", ziffern], capture_output=True, text=True,
                             check=True).stdout
        return "".join(aus.splitlines())
    aus = subprocess.run([worte_programm, "--zahl", aufgabe.replace("\n", "")], capture_output=True, text=True,
                         check=True).stdout
    return aus.strip().replace(" ", "")


pyatspi.Registry.registerEventListener(fokus_bekommen, "object:state-changed:focused")
pyatspi.Registry.registerEventListener(gezeigt, "object:state-changed:showing")
spiel_starten()

anwendung = None


def anwendung_da():
    global anwendung
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "lesoplan":
            anwendung = app
            return True
    return False


if not warten(anwendung_da, 20):
    abbrechen("lesoplan erscheint nicht auf dem Barrierefreiheitsbus")

# The about dialog at the start: its picture and its button.
dialog = finden(anwendung, "dialog", "Info zu Lesoplan")
pruefen(suchen(dialog, "image", "Händedruck") is not None, "das Bild im Infofenster hat keinen Namen")
pruefen(suchen(dialog, "label", "Spiel zum Schreiben von Zahlen") is not None, "die Beschriftung im Infofenster fehlt")
druecken(finden(dialog, "push button", "OK"))

fenster = finden(anwendung, "frame", "Zahlen in Wortschreibweise")
bild = finden(fenster, "image", "Frage")
aufgabe = finden(fenster, "text", "Aufgabe")
feldname = "Deine Antwort in Worten" if uebung == "schreiben" else "Deine Antwort in Ziffern"
feld = finden(fenster, "text", feldname)
naechste = finden(fenster, "push button", "nächste Zahl")
ok = finden(fenster, "push button", "Ok")
zeigen = finden(fenster, "push button", "Ergebnis zeigen")
pruefen(suchen(fenster, "section", "Antwort") is not None, "die Gruppe um die Antwort hat keinen Namen")
pruefen(suchen(fenster, "label", "0 richtig") is not None, "«0 richtig» fehlt vor der ersten Antwort")
pruefen(suchen(fenster, "label", "0 falsch") is not None, "«0 falsch» fehlt vor der ersten Antwort")
# Its long hint stays the tooltip, not what is read after every verdict.
pruefen("zufällig" not in naechste.description, f"«nächste Zahl» liest ihren Hinweis: {naechste.description!r}")
pruefen(zustand(aufgabe, pyatspi.STATE_READ_ONLY) or not zustand(aufgabe, pyatspi.STATE_EDITABLE),
        "die Aufgabe ist bearbeitbar")
pruefen(zustand(feld, pyatspi.STATE_FOCUSED), "das Antwortfeld hat zu Beginn nicht den Fokus")
for knopf in (naechste, ok, zeigen):
    pruefen(zustand(knopf, pyatspi.STATE_FOCUSABLE), f"«{knopf.name}» ist nicht mit der Tastatur erreichbar")
hoeren = suchen(fenster, "push button", "noch einmal hören")
if uebung == "hoeren":
    pruefen(hoeren is not None and zustand(hoeren, pyatspi.STATE_SHOWING),
            "«noch einmal hören» fehlt in der Hörübung")
    pruefen(hoeren is not None and zustand(hoeren, pyatspi.STATE_FOCUSABLE),
            "«noch einmal hören» ist nicht mit der Tastatur erreichbar")
else:
    pruefen(hoeren is None or not zustand(hoeren, pyatspi.STATE_SHOWING), "«noch einmal hören» ist zu sehen")

erste = text_von(aufgabe)
pruefen(erste.strip() != "", "die Aufgabe ist leer")

# A wrong answer, then the right one shown.
feld.queryEditableText().setTextContents("0")
pruefen(warten(lambda: zustand(ok, pyatspi.STATE_ENABLED)), "Ok wird nach der Eingabe nicht frei")
druecken(ok)
pruefen(warten(lambda: bild.name == "falsch"), f"das Bild heißt nach falscher Antwort «{bild.name}»")
pruefen(warten(lambda: suchen(fenster, "label", "1 falsch") is not None), "«1 falsch» fehlt")
ansage_erwarten(["Falsch.", "0 richtig, 1 falsch"], "nach falscher Antwort")
# Ok again counts again, and is said again, where the focus still is.
druecken(ok)
pruefen(warten(lambda: suchen(fenster, "label", "2 falsch") is not None), "«2 falsch» fehlt")
ansage_erwarten(["Falsch.", "0 richtig, 2 falsch"], "nach der zweiten falschen Antwort")
pruefen(warten(lambda: zustand(zeigen, pyatspi.STATE_SHOWING)), "«Ergebnis zeigen» erscheint nicht")
druecken(zeigen)
ansage = ansage_erwarten("wäre richtig", "nach «Ergebnis zeigen»")

aufgabe_text = text_von(aufgabe)
antwort = antwort_auf(aufgabe_text)
if uebung != "schreiben":
    pruefen(antwort in ansage.replace(" ", ""), f"die Ansage «{ansage}» nennt nicht {antwort}")

# The right answer.
feld.queryEditableText().setTextContents(antwort)
pruefen(warten(lambda: zustand(ok, pyatspi.STATE_ENABLED)), "Ok wird nach der Eingabe nicht frei")
druecken(ok)
pruefen(warten(lambda: bild.name == "richtig"), f"das Bild heißt nach richtiger Antwort «{bild.name}»")
pruefen(warten(lambda: suchen(fenster, "label", "1 richtig") is not None), "«1 richtig» fehlt")
ansage_erwarten("Richtig! 1 richtig, 2 falsch", "nach richtiger Antwort")

# The next task is said as it appears.
druecken(naechste)
pruefen(warten(lambda: bild.name == "Frage"), f"das Bild heißt bei der neuen Aufgabe «{bild.name}»")
ansage = ansage_erwarten("Neue Aufgabe,", "nach «nächste Zahl»")
neu = text_von(aufgabe)
pruefen(" ".join(neu.split()) in ansage, f"die Ansage «{ansage}» nennt nicht die Aufgabe «{neu}»")

sys.exit(1 if fehler else 0)
