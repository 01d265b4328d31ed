// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The page: it loads the core, hands it the pupil's events and shows what
// comes back. Every word, verdict and hint it shows is the core's.

import LesoplanKern from "lesoplan-kern";
import type { Ansicht, Kern, Optionen, Sitzung, Wirkung } from "lesoplan-kern";
import { Gesichtsbild } from "./gesicht";
import { Browserstimme, Keinestimme, Probestimme, type Stimme } from "./stimme";
import { Stellenwerttafel } from "./tafel";

function element<T extends HTMLElement>(id: string, art: { new (): T }): T {
    const gefunden = document.getElementById(id);
    if (!(gefunden instanceof art)) {
        throw new Error(`Element #${id} fehlt auf der Seite`);
    }
    return gefunden;
}

// The self-contained page carries the WebAssembly as Base64 in a data
// block; the served one lets the core fetch it from beside the script.
function eingebetteterKern(): Uint8Array | undefined {
    const block = document.getElementById("lesoplan-kern-wasm");
    const text = block?.textContent?.trim();
    if (!text) {
        return undefined;
    }
    const bytes = atob(text);
    const ergebnis = new Uint8Array(bytes.length);
    for (let i = 0; i < bytes.length; ++i) {
        ergebnis[i] = bytes.charCodeAt(i);
    }
    return ergebnis;
}

// A key on a button as the session tells them apart.
function knopftaste(ereignis: KeyboardEvent): "schreibt" | "bearbeitet" | "andere" {
    if (ereignis.ctrlKey || ereignis.altKey || ereignis.metaKey) {
        return "andere";
    }
    if ([...ereignis.key].length === 1 && ereignis.key !== " ") {
        return "schreibt";
    }
    return ["Backspace", "Delete", "ArrowLeft", "ArrowRight", "Home", "End"].includes(ereignis.key)
        ? "bearbeitet"
        : "andere";
}

class Spielseite {
    private readonly aufgabe = element("aufgabe", HTMLDivElement);
    private readonly anweisung = element("anweisung", HTMLParagraphElement);
    private readonly zweiteAnweisung = element("zweite-anweisung", HTMLParagraphElement);
    private readonly antwortForm = element("antwort-form", HTMLFormElement);
    private readonly antwortName = element("antwort-name", HTMLLabelElement);
    private readonly ziffernfeld = element("antwort", HTMLInputElement);
    private readonly wortfeld = element("wortfeld", HTMLTextAreaElement);
    private readonly ok = element("ok", HTMLButtonElement);
    private readonly naechste = element("naechste", HTMLButtonElement);
    private readonly zeigenKnopf = element("zeigen", HTMLButtonElement);
    private readonly hoeren = element("hoeren", HTMLButtonElement);
    private readonly ergebnis = element("ergebnis", HTMLParagraphElement);
    private readonly richtig = element("richtig", HTMLSpanElement);
    private readonly falsch = element("falsch", HTMLSpanElement);
    private readonly ansage = element("ansage", HTMLParagraphElement);
    private readonly meldung = element("meldung", HTMLDivElement);
    private readonly meldungstext = element("meldungstext", HTMLParagraphElement);
    private readonly bild = new Gesichtsbild(element("bild", HTMLDivElement));
    private readonly tafel = new Stellenwerttafel(
        element("stellenwerttafel", HTMLElement),
        element("tafelsatz", HTMLParagraphElement),
        element("tafelkopf", HTMLTableRowElement),
        element("tafel-antwort", HTMLTableRowElement),
        element("tafel-richtig", HTMLTableRowElement),
    );
    private beimFokusMarkieren = false;

    constructor(
        private readonly sitzung: Sitzung,
        private readonly optionen: Optionen,
        private readonly stimme: Stimme,
    ) {
        this.antwortForm.addEventListener("submit", (ereignis) => {
            ereignis.preventDefault();
            // Ok itself; Enter in the field is handled there.
            this.ausfuehren(
                ereignis.submitter === this.ok
                    ? this.sitzung.antworten(this.feld.value)
                    : this.sitzung.eingabetaste(this.feld.value),
            );
        });
        for (const feld of [this.ziffernfeld, this.wortfeld]) {
            // Enter goes to the session also where Ok is locked, which a
            // form would swallow; and the words wrap, but Enter answers.
            (feld as HTMLElement).addEventListener("keydown", (ereignis) => {
                if (ereignis.key === "Enter" && !ereignis.isComposing) {
                    ereignis.preventDefault();
                    this.ausfuehren(this.sitzung.eingabetaste(feld.value));
                }
            });
            feld.addEventListener("input", () => this.ausfuehren(this.sitzung.antwortGeaendert(feld.value)));
            feld.addEventListener("focus", () => {
                if (this.beimFokusMarkieren) {
                    feld.select();
                }
                // Above an on-screen keyboard.
                feld.scrollIntoView({ block: "nearest" });
            });
        }
        this.naechste.addEventListener("click", () => this.ausfuehren(this.sitzung.naechsteZahl()));
        this.zeigenKnopf.addEventListener("click", () => this.ausfuehren(this.sitzung.loesungZeigen()));
        this.hoeren.addEventListener("click", () => this.ausfuehren(this.sitzung.wiederholen()));
        for (const knopf of [this.ok, this.naechste, this.zeigenKnopf]) {
            knopf.addEventListener("keydown", (ereignis) => {
                const art = knopftaste(ereignis);
                if (art !== "andere") {
                    this.ausfuehren(
                        this.sitzung.tasteAufKnopf(art === "schreibt" ? "schreibt" : "bearbeitet"),
                    );
                }
            });
        }
        document.addEventListener("keydown", (ereignis) => {
            if (ereignis.key === "F5" && !this.hoeren.hidden) {
                ereignis.preventDefault();
                this.ausfuehren(this.sitzung.wiederholen());
            }
        });
        element("meldung-ok", HTMLButtonElement).addEventListener("click", () => {
            this.meldung.hidden = true;
            this.feld.focus();
        });
    }

    // The field the exercise has the pupil type in.
    private get feld(): HTMLInputElement | HTMLTextAreaElement {
        return this.wortfeld.hidden ? this.ziffernfeld : this.wortfeld;
    }

    beginnen(): void {
        // The about dialog of the desktop has no counterpart here yet.
        this.ausfuehren(this.sitzung.vorbereiten(this.optionen).filter((w) => w.art !== "infofensterZeigen"));
        this.ausfuehren(this.sitzung.einstellen(this.optionen));
        this.ausfuehren(this.sitzung.starten());
    }

    private stimmeVorbereiten(): void {
        void this.stimme.vorbereiten().then((mangel) => {
            this.ausfuehren(mangel === undefined ? this.sitzung.stimmeBereit() : this.sitzung.stimmeFehlt(mangel));
        });
    }

    private ausfuehren(wirkungen: Wirkung[]): void {
        for (const wirkung of wirkungen) {
            switch (wirkung.art) {
                case "zeigen":
                    this.zeigen(this.sitzung.ansicht());
                    break;
                case "sprechen":
                    this.stimme.sprechen(wirkung.worte, wirkung.saetze);
                    break;
                case "stimmeVorbereiten":
                case "stimmeBereithalten":
                    this.stimmeVorbereiten();
                    break;
                case "ansagen":
                    this.ansage.textContent = wirkung.text;
                    if (this.meldung.hidden) {
                        (wirkung.ziel === "antwortfeld" ? this.feld : this.naechste).focus();
                    }
                    break;
                case "beimFokusMarkieren":
                    this.beimFokusMarkieren = wirkung.markieren;
                    break;
                case "antwortMarkieren":
                    if (wirkung.zeichen !== undefined && wirkung.laenge !== undefined) {
                        this.feld.setSelectionRange(wirkung.zeichen, wirkung.zeichen + wirkung.laenge);
                    } else {
                        this.feld.select();
                    }
                    break;
                case "tasteZurAntwort": {
                    // The key itself goes on to the field that now has the focus.
                    const feld = this.feld;
                    feld.focus();
                    if (wirkung.ersetzen) {
                        feld.select();
                    } else {
                        feld.setSelectionRange(feld.value.length, feld.value.length);
                    }
                    break;
                }
                case "antwortLeeren":
                    this.ziffernfeld.value = "";
                    this.wortfeld.value = "";
                    break;
                case "melden":
                    this.meldungstext.textContent = wirkung.text;
                    this.meldung.hidden = false;
                    element("meldung-ok", HTMLButtonElement).focus();
                    break;
                case "infofensterZeigen":
                case "protokollOeffnen":
                case "protokollSchreiben":
                case "protokollSchliessen":
                    // The about dialog and the record come with the
                    // settings page.
                    break;
            }
        }
    }

    private zeigen(ansicht: Ansicht): void {
        this.aufgabe.replaceChildren(
            ...ansicht.aufgabenZeilen.map((zeile) => {
                const absatz = document.createElement("p");
                absatz.textContent = zeile;
                return absatz;
            }),
        );
        this.aufgabe.setAttribute("aria-description", ansicht.aufgabeBeschreibung);
        this.aufgabe.dataset["aufgabe"] = String(ansicht.aufgabe);
        this.anweisung.textContent = ansicht.anweisung;
        this.zweiteAnweisung.textContent = ansicht.zweiteAnweisung;
        this.antwortName.textContent = ansicht.antwortfeldName;
        const vorher = this.feld;
        this.wortfeld.hidden = !ansicht.antwortInWorten;
        this.ziffernfeld.hidden = ansicht.antwortInWorten;
        this.antwortName.htmlFor = this.feld.id;
        if (vorher !== this.feld && document.activeElement === vorher) {
            this.feld.focus();
        }
        for (const feld of [this.ziffernfeld, this.wortfeld]) {
            feld.setAttribute("aria-description", ansicht.antwortfeldBeschreibung);
            if (ansicht.antwortgrenze > 0) {
                feld.maxLength = ansicht.antwortgrenze;
            } else {
                feld.removeAttribute("maxlength");
            }
        }
        this.ok.disabled = !ansicht.okMoeglich;
        this.naechste.disabled = !ansicht.naechsteMoeglich;
        this.zeigenKnopf.hidden = !ansicht.loesungSichtbar;
        this.zeigenKnopf.disabled = !ansicht.loesungMoeglich;
        if (ansicht.hoerknopf) {
            this.hoeren.hidden = !ansicht.hoerknopf.sichtbar;
            this.hoeren.disabled = !ansicht.hoerknopf.moeglich;
            this.hoeren.title = ansicht.hoerknopf.hinweis;
        }
        this.ergebnis.textContent = ansicht.ergebnis;
        this.beschriften(this.richtig, ansicht.richtig, ansicht.richtigName);
        this.beschriften(this.falsch, ansicht.falsch, ansicht.falschName);
        this.bild.zeigen(ansicht);
        this.tafel.zeigen(ansicht.tafel);
        document.body.dataset["bild"] = ansicht.bild;
        document.body.dataset["urteilsart"] = this.sitzung.urteilsart();
        document.body.dataset["uebung"] = ansicht.antwortInWorten ? "worte" : "ziffern";
    }

    // A label's text, and what a screen reader says of it where that differs.
    private beschriften(feld: HTMLElement, text: string, name: string): void {
        feld.textContent = text;
        if (name) {
            feld.setAttribute("aria-label", name);
        } else {
            feld.removeAttribute("aria-label");
        }
    }
}

// Typing number words and digits to see what the core makes of them.
function probeVerbinden(kern: Kern): void {
    const worte = element("worte", HTMLInputElement);
    const gelesen = element("gelesen", HTMLOutputElement);
    const ziffern = element("ziffern", HTMLInputElement);
    const geschrieben = element("geschrieben", HTMLOutputElement);
    const lesen = (): void => {
        if (worte.value.trim() === "") {
            gelesen.value = "";
            return;
        }
        const lesung = kern.zahlLesen(worte.value);
        gelesen.value = lesung.gelesen ? [lesung.ziffern, ...lesung.hinweise].join(" – ") : lesung.begruendung;
    };
    const schreiben = (): void => {
        geschrieben.value = ziffern.value.trim() === "" ? "" : kern.zahlSchreiben(ziffern.value.trim()).join(" ");
    };
    worte.addEventListener("input", lesen);
    ziffern.addEventListener("input", schreiben);
    lesen();
    schreiben();
}

// The page's address: ?uebung=hoeren chooses the exercise, ?stimme=probe
// the voice that only notes what it would say, ?stimme=keine none, and ?zufall=3.0.7… draws
// the tasks from that script, each draw taken modulo its bound and the
// script begun anew after its end, for the tests that compare the page
// with the desktop game.
function adresse(): { optionen: Optionen; stimme: string | null; zufall: number[] | undefined } {
    const angaben = new URLSearchParams(location.search);
    const optionen: Optionen = {};
    const uebung = angaben.get("uebung");
    if (uebung !== null) {
        optionen.uebung = uebung;
    }
    const zufall = angaben.get("zufall");
    return {
        optionen,
        stimme: angaben.get("stimme"),
        zufall: zufall ? zufall.split(".").map(Number).filter((wurf) => Number.isInteger(wurf) && wurf >= 0) : undefined,
    };
}

async function starten(): Promise<void> {
    const zustand = element("zustand", HTMLParagraphElement);
    try {
        const wasmBinary = eingebetteterKern();
        const kern = await LesoplanKern(wasmBinary ? { wasmBinary } : {});
        const { optionen, stimme: stimmwahl, zufall } = adresse();
        const fehler = kern.optionenPruefen(optionen);
        if (fehler) {
            throw new Error(fehler);
        }
        const sitzung = new kern.Sitzung();
        if (zufall && zufall.length > 0) {
            let naechster = 0;
            sitzung.zufallsquelleSetzen((grenze) => {
                const wurf = zufall[naechster++ % zufall.length] ?? 0;
                return grenze > 0 ? wurf % grenze : 0;
            });
        }
        const stimme =
            stimmwahl === "probe"
                ? new Probestimme(element("stimme", HTMLDivElement))
                : stimmwahl === "keine"
                  ? new Keinestimme()
                  : new Browserstimme();
        new Spielseite(sitzung, optionen, stimme).beginnen();
        probeVerbinden(kern);
        zustand.hidden = true;
        document.body.dataset["bereit"] = "ja";
    } catch (fehler) {
        zustand.textContent = `Lesoplan konnte nicht starten: ${fehler instanceof Error ? fehler.message : String(fehler)}`;
        document.body.dataset["bereit"] = "fehler";
    }
}

void starten();
