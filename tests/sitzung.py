# SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""A private desktop session for a Python test: tests/dienste.sh starts it,
and this reads its folder and environment.

    with Sitzung("anzeige", "bus", …) as s:
        subprocess.run(…, env=s.umgebung)

What is started with `s.umgebung` carries the session's mark and ends with
the session: when the block is left, or when this process ends in any way,
as the session then sees its standard input end."""

import os
import subprocess

DIENSTE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "dienste.sh")


class Sitzung:
    def __init__(self, *teile):
        self.prozess = subprocess.Popen(["bash", DIENSTE, "sitzung", *teile], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE)
        self.ordner = self.prozess.stdout.readline().decode().strip()
        if not self.ordner:
            self.prozess.wait()
            raise SystemExit(f"FEHLER: die Sitzung ({' '.join(teile)}) startet nicht")
        with open(os.path.join(self.ordner, "umgebung"), "rb") as f:
            eintraege = f.read().decode(errors="replace").split("\0")
        self.umgebung = dict(e.split("=", 1) for e in eintraege if "=" in e)

    def beenden(self):
        if self.prozess.poll() is None:
            self.prozess.stdin.close()
            self.prozess.wait()

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.beenden()
