# SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Reads the game through the AT-SPI bus as a screen reader does, and plays
one task through the accessibility interface alone: it sets the answer's
text and presses buttons by their actions. Prints what fails and exits 1."""

import sys
import time

import pyatspi

fehler = []


def pruefen(bedingung, text):
    if not bedingung:
        fehler.append(text)
        print("FEHLER:", text, file=sys.stderr)


def anwendung(name, sekunden=20):
    ende = time.monotonic() + sekunden
    while time.monotonic() < ende:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name:
                return app
        time.sleep(0.1)
    sys.exit(f"FEHLER: {name} erscheint nicht auf dem Barrierefreiheitsbus")


def alle(knoten):
    yield knoten
    for i in range(knoten.childCount):
        kind = knoten.getChildAtIndex(i)
        if kind is not None:
            yield from alle(kind)


def finden(wurzel, rolle, name=None, sekunden=10):
    ende = time.monotonic() + sekunden
    while time.monotonic() < ende:
        for k in alle(wurzel):
            if k.getRoleName() == rolle and (name is None or k.name == name):
                return k
        time.sleep(0.1)
    return None


def warten(bedingung, sekunden=10):
    ende = time.monotonic() + sekunden
    while time.monotonic() < ende:
        if bedingung():
            return True
        time.sleep(0.05)
    return False
