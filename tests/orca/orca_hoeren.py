# SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""What a blind pupil hears: one task of an exercise played with the keyboard
alone while the real Orca runs with its default German settings.

    orca_hoeren.py LESOPLAN LESOPLAN-WORTE UEBUNG

UEBUNG is lesen, hoeren or schreiben. On an X server of its own, with its
own D-Bus session, accessibility bus, window manager, PulseAudio and
speech-dispatcher, all in a folder of its own that goes at the end. What was
said is read from speech-dispatcher's log: the text as it would be voiced,
punctuation read out as words included; how espeak-ng says a number is read
from its phonemes. Prints what was said and what fails, and exits 1 on a
fault; exits 77 where Orca is not installed, except in CI, which installs
it."""

import contextlib
import functools
import html
import os
import re
import signal
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import sitzung as harness  # noqa: E402

spiel, worte_befehl, uebung = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2]), sys.argv[3]
if not os.path.exists("/usr/bin/orca"):
    if os.environ.get("CI") == "true":
        sys.exit("FEHLER: Orca fehlt (Paket orca), das tools/einrichten.sh installiert")
    print("Orca fehlt (Paket orca): übersprungen")
    sys.exit(77)

# Orca's own start refuses a second Orca of the same user and kills every
# other one by name, the user's own or not; its main() alone does neither.
# Its debug log is written in blocks; flushed per line, it can be watched.
ORCA = r'''import builtins, importlib.machinery as M, importlib.util as U, sys
l = M.SourceFileLoader("orca_start", "/usr/bin/orca"); m = U.module_from_spec(U.spec_from_loader(l.name, l))
l.exec_module(m); m.otherOrcas = lambda: []; m.setProcessName = lambda n: None
class Protokoll:
    def __init__(s, f): s.f = f
    def writelines(s, z): s.f.writelines(z); s.f.flush()
    def __getattr__(s, n): return getattr(s.f, n)
m.open = lambda f, mode="r": Protokoll(builtins.open(f, mode))
sys.argv = ["orca"] + sys.argv[1:]; sys.exit(m.main())'''

VORGELESEN = re.compile(r"^\[[^\]]*\] speechd: +Incoming text: \|(.*?)\|\s*$", re.M | re.S)
EINTRAG = re.compile(r"^(?=\[\w{3} \w{3} +\d+ [\d:]+ \d{4} : \d+\] speechd: )", re.M)
ZEITPUNKT = re.compile(r"^\[(\w{3} \w{3} +\d+ [\d:]+ \d{4}) : (\d+)\] speechd: +Incoming text: \|(.*?)\|\s*$", re.M | re.S)
# Punctuation that Orca reads out as words, as speech-dispatcher voiced it.
SATZZEICHEN = re.compile(r"Doppelpunkt|Semikolon|Klammer|gewinkelt|Anführungs|Schrägstrich|Bindestrich|\bgleich\b")
# A settings file that the game cannot read in full: one line it knows
# nothing of, reported to the teacher.
ABLAGE = "[Aufgaben]\nStellen=1-40\n"
ZIFFERNWORTE = ["null", "eins", "zwei", "drei", "vier", "fünf", "sechs", "sieben", "acht", "neun"]

fehler = []
BEGINN = time.monotonic()


def pruefen(bedingung, text):
    if not bedingung:
        fehler.append(text)
        print("FEHLER:", text, file=sys.stderr)
    return bedingung


def ohne_tags(ssml):
    return " ".join(html.unescape(re.sub(r"<[^>]*>", " ", ssml)).split())


class Sitzung:
    def __init__(self):
        self.prozesse = []
        self.namen = {}
        self.gelesen = 0
        # What daemonizes carries the session's mark and ends with it.
        self.dienste = harness.Sitzung("deutsch", "anzeige", "bus", "barrierefreiheit", "fenstermanager", "ton",
                                       "sprachdienst=stumm")
        self.ordner = self.dienste.ordner
        self.umgebung = dict(self.dienste.umgebung, QT_QPA_PLATFORM="xcb", NO_AT_BRIDGE="0", TMPDIR=self.ordner)
        # Only read by a sanitizer build: libspeechd takes apart its list of
        # voices with strstr, which the sanitizer's check makes too slow for
        # the voice to answer.
        hier = os.path.dirname(os.path.abspath(__file__))
        self.umgebung["ASAN_OPTIONS"] += ":intercept_strstr=0"
        lsan = f"suppressions={hier}/../lsan_sprachdienst.supp"
        self.umgebung["LSAN_OPTIONS"] = ":".join(filter(None, [os.environ.get("LSAN_OPTIONS"), lsan]))
        self.sd_log = self.umgebung["LESOPLAN_SPRACHPROTOKOLL"]
        self.orca_log = f"{self.ordner}/orca.log"

    def starten(self, name, *befehl):
        datei = open(f"{self.ordner}/{name}.out", "w")
        p = subprocess.Popen(befehl, env=self.umgebung, stdout=datei, stderr=datei, cwd=self.ordner)
        self.prozesse.append(p)
        self.namen[name] = p
        return p

    def ausgabe(self, name):
        with open(f"{self.ordner}/{name}.out", encoding="utf-8", errors="replace") as f:
            return " ".join(f.read().split()[-40:])

    def warten(self, bedingung, sekunden, was):
        ende = time.monotonic() + sekunden
        while time.monotonic() < ende:
            if bedingung():
                return True
            for name, p in self.namen.items():
                if p.poll() is not None:
                    raise SystemExit(f"FEHLER: {name} hat sich beendet ({p.returncode}), {self.ausgabe(name)}")
            time.sleep(0.1)
        if not bedingung():
            raise SystemExit(f"FEHLER: {was} nicht binnen {sekunden} s; zuletzt gesagt: {self.neu(verbrauchen=False)}")
        return True

    def orca_starten(self):
        self.starten("orca", "/usr/bin/python3", "-c", ORCA, "--debug-file", self.orca_log)
        self.warten(lambda: "Bildschirmleser an" in self.alles(), 60, "Orca")
        print(f"{time.monotonic() - BEGINN:5.1f} s  Orca spricht", flush=True)

    def alles(self):
        try:
            with open(self.sd_log, encoding="utf-8", errors="replace") as f:
                return f.read()
        except FileNotFoundError:
            return ""

    def groessen(self):
        return [os.path.getsize(f) if os.path.exists(f) else 0 for f in (self.sd_log, self.orca_log)]

    def still(self, sekunden=40):
        """Waits until neither Orca nor speech-dispatcher has written for 1.5 s."""
        zuletzt, seit, ende = self.groessen(), time.monotonic(), time.monotonic() + sekunden
        while time.monotonic() < ende:
            time.sleep(0.2)
            jetzt = self.groessen()
            if jetzt != zuletzt:
                zuletzt, seit = jetzt, time.monotonic()
            elif time.monotonic() - seit >= 1.5:
                return
        raise SystemExit("FEHLER: die Sprache wird nicht still")

    def schritt(self, *tasten, tippen=None, erst=None):
        """Presses keys (or types), waits until something is written and all
        is quiet again, and returns what speech-dispatcher voiced since."""
        vorher = self.groessen()
        self.anfang, self.taste = len(self.alles()), time.time()
        if tippen is not None:
            subprocess.run(["xdotool", "type", "--delay", "60", tippen], env=self.umgebung, check=True)
        for taste in tasten:
            subprocess.run(["xdotool", "key", "--clearmodifiers", taste], env=self.umgebung, check=True)
        if erst is not None:
            self.warten(lambda: erst in self.neu(verbrauchen=False), 30, f"«{erst}»")
        else:
            self.warten(lambda: self.groessen() != vorher, 20, f"eine Antwort auf {tasten or tippen}")
        self.still()
        gesagt = self.neu()
        print(f"{time.monotonic() - BEGINN:5.1f} s  {tippen or ' '.join(tasten)}: {texte(gesagt)}", flush=True)
        return gesagt

    def sekunden_bis(self, teil):
        """From the last step's key to the first text holding `teil` that
        speech-dispatcher was handed, by its log's clock."""
        for eintrag in EINTRAG.split(self.alles()[self.anfang:]):
            m = ZEITPUNKT.match(eintrag.strip())
            if m and teil in ohne_tags(m.group(3)):
                zeit = time.mktime(time.strptime(m.group(1), "%a %b %d %H:%M:%S %Y")) + int(m.group(2)) / 1e6
                return zeit - self.taste
        return float("inf")

    def neu(self, verbrauchen=True):
        text = self.alles()
        stueck = text[self.gelesen:]
        if verbrauchen:
            self.gelesen = len(text)
        gesagt = []
        for eintrag in EINTRAG.split(stueck):
            m = VORGELESEN.match(eintrag.strip())
            if m:
                gesagt.append(m.group(1))
        return gesagt if verbrauchen else " ".join(ohne_tags(s) for s in gesagt)

    def beenden(self):
        try:
            for p in self.prozesse:
                with contextlib.suppress(ProcessLookupError):
                    p.terminate()
            ende = time.monotonic() + 5
            for p in self.prozesse:
                try:
                    p.wait(max(0.0, ende - time.monotonic()))
                except subprocess.TimeoutExpired:
                    p.kill()
                    p.wait()
        finally:
            self.dienste.beenden()


def texte(gesagt):
    return [ohne_tags(s) for s in gesagt]


def einmal(gesagt, teil, was):
    treffer = [t for t in texte(gesagt) if teil in t]
    pruefen(len(treffer) == 1, f"{was}: «{teil}» {len(treffer)}-mal gesagt, in {texte(gesagt)}")
    return treffer[0] if treffer else ""


def ganz_gelesen(gesagt, zahl, was):
    """The number is said as typed, not cut short: «1200» not «120»."""
    stuecke = [re.findall(r"\d+", t) for t in texte(gesagt)]
    pruefen(any(zahl in s for s in stuecke), f"{was}: {zahl} nicht ganz gelesen, in {texte(gesagt)}")
    kuerzer = [z for s in stuecke for z in s if z != zahl and zahl.startswith(z) and len(z) > 1]
    pruefen(not kuerzer, f"{was}: {zahl} als {kuerzer} gelesen, in {texte(gesagt)}")


def vorher(gesagt, erst, dann, was):
    """`erst` is heard before `dann`, in one text or in an earlier one."""
    alles = " | ".join(texte(gesagt))
    pruefen(erst in alles and dann in alles and alles.index(erst) < alles.index(dann),
            f"{was}: «{erst}» nicht vor «{dann}», in {texte(gesagt)}")


def richtig_vorab(loesung):
    """The right answer as said in front of «wäre richtig»."""
    return loesung.split(" wäre richtig")[0].strip()


def binnen(s, teil, sekunden, was):
    dauer = s.sekunden_bis(teil)
    print(f"        «{teil}» {dauer:.2f} s nach der Taste", flush=True)
    pruefen(dauer <= sekunden, f"{was}: «{teil}» erst {dauer:.2f} s nach der Taste, nicht binnen {sekunden} s")


def nie(gesagt, teil, was):
    pruefen(not any(teil in t for t in texte(gesagt)), f"{was}: «{teil}» gesagt, in {texte(gesagt)}")


@functools.cache
def phoneme(ssml):
    umgebung = dict(os.environ, PULSE_RUNTIME_PATH="/dev/null")
    aus = subprocess.run(["espeak-ng", "-v", "de", "-q", "-x", "-m", ssml], capture_output=True, text=True,
                         env=umgebung).stdout
    return re.sub(r"[\s'_!|:,;=]", "", aus)


def zahlen_richtig_gehoert(gesagt):
    """espeak-ng says every number in digits as that number: as it says the
    number alone, not as an ordinal, not digit by digit."""
    for ssml in gesagt:
        for zahl in re.findall(r"\d{1,3}(?: \d{3})+|\d+", ohne_tags(ssml)):
            if zahl == ohne_tags(ssml):
                continue  # a digit typed, echoed alone
            erwartet = phoneme(f"<speak>{zahl}</speak>")
            pruefen(erwartet in phoneme(ssml),
                    f"{zahl} falsch gehört in «{ohne_tags(ssml)}»: {phoneme(ssml)} ohne {erwartet}")


def worte(zahl):
    return subprocess.run([worte_befehl, zahl], capture_output=True, text=True, check=True).stdout.strip()


def gleich_gesprochen(a, b):
    """The same words, however they are split up for writing or speaking;
    the voice spells «Milliarde» and its kin «Mill-jarde», as espeak-ng
    then says them right."""
    def gesprochen(text):
        return re.sub(r"[\s,-]", "", text).lower().replace("lljard", "lliard")
    return gesprochen(a) == gesprochen(b)


def spielen(s):
    optionen = [] if uebung == "lesen" else [f"--{uebung}"]
    if uebung == "lesen":
        ordner = os.path.join(s.umgebung["HOME"], ".config", "lesoplan")
        os.makedirs(ordner, exist_ok=True)
        with open(os.path.join(ordner, "ABLAGE.INI"), "w", encoding="utf-8") as f:
            f.write(ABLAGE)
    s.starten("spiel", spiel, *optionen)
    s.warten(lambda: "OK Druckknopf" in s.neu(verbrauchen=False), 60, "das Info-Fenster")
    s.still()
    gesagt = s.neu()
    print(f"{time.monotonic() - BEGINN:5.1f} s  das Info-Fenster: {texte(gesagt)}", flush=True)
    alles_im_spiel = list(gesagt)

    if uebung == "lesen":
        # The fault in the settings file is for the teacher, who reads it
        # in the box; the pupil hears a short sentence, not its path.
        gesagt = s.schritt("Return", erst="Einstellungsdatei")
        alles_im_spiel += gesagt
        einmal(gesagt, "Einstellungsdatei ist ein Fehler", "der Fehler in der Einstellungsdatei")
        for teil in ("ABLAGE", "lesoplan", "Zeile", "Unsinn", "Punkt"):
            nie(gesagt, teil, "der Fehler in der Einstellungsdatei")
        erste = s.schritt("Return", erst="Neue Aufgabe")
    else:
        # The about dialog closes; the first task is said as the field gets the focus.
        erste = s.schritt("Return", erst="Neue Aufgabe")
    alles_im_spiel += erste
    ansage = einmal(erste, "Neue Aufgabe", "die erste Aufgabe")
    einmal(erste, "drück Enter", "die Anweisung mit der ersten Aufgabe")
    feld = "Deine Antwort in Worten" if uebung == "schreiben" else "Deine Antwort in Ziffern"
    einmal(erste, f"{feld} Text", "was das Antwortfeld ist")
    nie(erste, "beliebige Zeichen", "die lange Anweisung")
    aufgabe = re.split(r"\.? (?:Schreib die Zahl|Deine Antwort)", ansage.split("Neue Aufgabe, ", 1)[-1])[0]
    if uebung == "hoeren":
        pruefen("hör gut zu" in ansage.lower(), f"die Hörübung sagt nicht, was zu tun ist: {ansage}")

    # The task box reads the whole task as one text, whatever its lines on
    # the screen; back in the field, the task is not said again.
    gesagt = s.schritt("shift+Tab", erst="Aufgabe nur lesbar")
    alles_im_spiel += gesagt
    pruefen(any(t.rstrip(".") == aufgabe for t in texte(gesagt)),
            f"die Aufgabe «{aufgabe}» nicht ganz in {texte(gesagt)}")
    gesagt = s.schritt("Tab", erst=f"{feld} Text")
    alles_im_spiel += gesagt
    nie(gesagt, "Neue Aufgabe", "zurück im Antwortfeld")

    # Ends in zeros, as a read-back that loses its last digit shows.
    falsch = "sieben" if uebung == "schreiben" else "1200"
    alles_im_spiel += s.schritt(tippen=falsch)
    gesagt = s.schritt("Return", erst="Falsch")
    alles_im_spiel += gesagt
    einmal(gesagt, "Falsch", "das Urteil")
    einmal(gesagt, "0 richtig, 1 falsch", "der Stand")
    # The verdict first, at once; the button it is said on after it.
    vorher(gesagt, "Falsch", "nächste Zahl Druckknopf", "das Urteil")
    binnen(s, "Falsch", 1, "das Urteil")
    nie(gesagt, "zufällig", "der lange Hinweis von «nächste Zahl»")
    if uebung == "schreiben":
        einmal(gesagt, "Das ist 7", "was die falsche Antwort ist")

    # Into the field and back: the verdict is not said again.
    gesagt = s.schritt("Tab", erst=f"{feld} Text")
    alles_im_spiel += gesagt
    if uebung != "schreiben":
        # The next digit typed replaces the old answer.
        pruefen(any("ausgewählt" in t for t in texte(gesagt)), f"die alte Antwort ist nicht markiert: {texte(gesagt)}")
        ganz_gelesen(gesagt, falsch, "die alte Antwort im Antwortfeld")
    nie(gesagt, "Falsch", "im Antwortfeld")
    nie(gesagt, "Neue Aufgabe", "im Antwortfeld")
    # Once, as the field is read: not also as a selection made before
    # Orca heard of the focus.
    einmal(gesagt, falsch, "die alte Antwort im Antwortfeld")
    gesagt = s.schritt("shift+Tab", erst="nächste Zahl")
    alles_im_spiel += gesagt
    einmal(gesagt, "nächste Zahl", "zurück auf «nächste Zahl»")
    nie(gesagt, "Falsch", "zurück auf «nächste Zahl»")

    gesagt = s.schritt("alt+z", erst="wäre richtig")
    alles_im_spiel += gesagt
    loesung = einmal(gesagt, "wäre richtig", "die richtige Antwort")
    # The right answer before the field and the old answer in it.
    vorher(gesagt, "wäre richtig", f"{feld} Text", "die richtige Antwort")
    if uebung != "schreiben":
        vorher(gesagt, "wäre richtig", f"{falsch} ausgewählt.", "die richtige Antwort")
    binnen(s, "wäre richtig", 2, "die richtige Antwort")
    bis_dahin = " | ".join(texte(gesagt)).split("wäre richtig")[0]
    pruefen(falsch not in bis_dahin.replace(richtig_vorab(loesung), ""),
            f"die alte Antwort vor der richtigen gesagt: {texte(gesagt)}")
    richtig = loesung.split(" wäre richtig")[0].strip()
    if uebung == "schreiben":
        # The task was said digit by digit in its groups: its words would
        # be the answer. Those digits are the number whose words are right.
        ziffern = "".join(str(ZIFFERNWORTE.index(w)) if w in ZIFFERNWORTE else "?"
                          for w in aufgabe.replace(",", " ").split())
        pruefen(ziffern.isdigit() and gleich_gesprochen(worte(ziffern), richtig),
                f"die Aufgabe «{aufgabe}» ist nicht Ziffer für Ziffer die Zahl zu «{richtig}»")
        antwort = richtig
    else:
        antwort = richtig.replace(" ", "")
        pruefen(antwort.isdigit(), f"die richtige Antwort ist keine Zahl: {loesung}")
        if uebung == "lesen":
            pruefen(aufgabe == worte(antwort), f"die Aufgabe «{aufgabe}» ist nicht die Zahl {richtig}")
        else:
            # The game's own voice says the task; Orca does not give it away.
            pruefen(any(gleich_gesprochen(t, worte(antwort)) for t in texte(alles_im_spiel)),
                    f"die Stimme hat {richtig} nicht gesagt: {texte(erste)}")
            pruefen(not gleich_gesprochen(aufgabe, worte(antwort)), f"Orca verrät die Zahl: {ansage}")

    # Typed as heard: it replaces the selected old answer.
    alles_im_spiel += s.schritt(tippen=antwort)
    gesagt = s.schritt("Return", erst="Richtig")
    alles_im_spiel += gesagt
    einmal(gesagt, "Richtig", "das Urteil auf die richtige Antwort")
    vorher(gesagt, "Richtig", "nächste Zahl Druckknopf", "das Urteil auf die richtige Antwort")
    binnen(s, "Richtig", 1, "das Urteil auf die richtige Antwort")
    einmal(gesagt, "1 richtig, 1 falsch", "der Stand")

    gesagt = s.schritt("Return", erst="Neue Aufgabe")
    alles_im_spiel += gesagt
    einmal(gesagt, "Neue Aufgabe", "die nächste Aufgabe")
    nie(gesagt, "Richtig", "bei der nächsten Aufgabe")

    if uebung == "hoeren":
        # Round the controls to «noch einmal hören»: what it does, and its key.
        for _ in range(8):
            gesagt = s.schritt("Tab")
            alles_im_spiel += gesagt
            if any("noch einmal" in t for t in texte(gesagt)):
                break
        pruefen(any("F5" in t for t in texte(gesagt)), f"«noch einmal hören» nennt F5 nicht: {texte(gesagt)}")

    nie(alles_im_spiel, "Panel", "im Spiel")

    for t in texte(alles_im_spiel):
        pruefen(not SATZZEICHEN.search(t), f"Satzzeichen vorgelesen: «{t}»")
    zahlen_richtig_gehoert(alles_im_spiel)
    print(f"{time.monotonic() - BEGINN:5.1f} s  geprüft", flush=True)


def main():
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    s = Sitzung()
    try:
        s.orca_starten()
        spielen(s)
    finally:
        s.beenden()
    sys.exit(1 if fehler else 0)


if __name__ == "__main__":
    main()
