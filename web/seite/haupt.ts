// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The page: it loads the core, hands it the pupil's events and shows what
// comes back. Every word, verdict and hint it shows is the core's.

import LesoplanKern from "lesoplan-kern";
import type { Ansicht, Kern, Sitzung, Wirkung } from "lesoplan-kern";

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

class Spielseite {
    private readonly aufgabe = element("aufgabe", HTMLDivElement);
    private readonly anweisung = element("anweisung", HTMLParagraphElement);
    private readonly antwortForm = element("antwort-form", HTMLFormElement);
    private readonly antwortName = element("antwort-name", HTMLLabelElement);
    private readonly antwort = element("antwort", HTMLInputElement);
    private readonly ok = element("ok", HTMLButtonElement);
    private readonly naechste = element("naechste", HTMLButtonElement);
    private readonly ergebnis = element("ergebnis", HTMLParagraphElement);
    private readonly richtig = element("richtig", HTMLSpanElement);
    private readonly falsch = element("falsch", HTMLSpanElement);
    private readonly ansage = element("ansage", HTMLParagraphElement);

    constructor(private readonly sitzung: Sitzung) {
        this.antwortForm.addEventListener("submit", (ereignis) => {
            ereignis.preventDefault();
            this.ausfuehren(this.sitzung.eingabetaste(this.antwort.value));
        });
        this.antwort.addEventListener("input", () => {
            this.ausfuehren(this.sitzung.antwortGeaendert(this.antwort.value));
        });
        this.naechste.addEventListener("click", () => this.ausfuehren(this.sitzung.naechsteZahl()));
    }

    beginnen(): void {
        // The about dialog of the desktop has no counterpart here yet.
        this.ausfuehren(this.sitzung.vorbereiten().filter((w) => w.art !== "infofensterZeigen"));
        this.ausfuehren(this.sitzung.einstellen());
        this.ausfuehren(this.sitzung.starten());
    }

    private ausfuehren(wirkungen: Wirkung[]): void {
        for (const wirkung of wirkungen) {
            switch (wirkung.art) {
                case "zeigen":
                    this.zeigen(this.sitzung.ansicht());
                    break;
                case "ansagen":
                    this.ansage.textContent = wirkung.text;
                    (wirkung.ziel === "antwortfeld" ? this.antwort : this.naechste).focus();
                    break;
                case "antwortLeeren":
                    this.antwort.value = "";
                    break;
                case "antwortMarkieren":
                    if (wirkung.zeichen !== undefined && wirkung.laenge !== undefined) {
                        this.antwort.setSelectionRange(wirkung.zeichen, wirkung.zeichen + wirkung.laenge);
                    } else {
                        this.antwort.select();
                    }
                    break;
                default:
                    // The voice, the messages and the record come with the
                    // exercises that need them.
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
        this.anweisung.textContent = [ansicht.anweisung, ansicht.zweiteAnweisung].filter(Boolean).join(" ");
        this.antwortName.textContent = ansicht.antwortfeldName;
        this.antwort.setAttribute("aria-description", ansicht.antwortfeldBeschreibung);
        if (ansicht.antwortgrenze > 0) {
            this.antwort.maxLength = ansicht.antwortgrenze;
        }
        this.antwort.inputMode = ansicht.antwortInWorten ? "text" : "numeric";
        this.ok.disabled = !ansicht.okMoeglich;
        this.naechste.disabled = !ansicht.naechsteMoeglich;
        this.ergebnis.textContent = ansicht.ergebnis;
        this.beschriften(this.richtig, ansicht.richtig, ansicht.richtigName);
        this.beschriften(this.falsch, ansicht.falsch, ansicht.falschName);
        document.body.dataset["bild"] = ansicht.bild;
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

async function starten(): Promise<void> {
    const zustand = element("zustand", HTMLParagraphElement);
    try {
        const wasmBinary = eingebetteterKern();
        const kern = await LesoplanKern(wasmBinary ? { wasmBinary } : {});
        new Spielseite(new kern.Sitzung()).beginnen();
        probeVerbinden(kern);
        zustand.hidden = true;
        document.body.dataset["bereit"] = "ja";
    } catch (fehler) {
        zustand.textContent = `Lesoplan konnte nicht starten: ${fehler instanceof Error ? fehler.message : String(fehler)}`;
        document.body.dataset["bereit"] = "fehler";
    }
}

void starten();
