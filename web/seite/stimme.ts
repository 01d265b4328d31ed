// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The voice that says the tasks: the browser's own speech (Web Speech API)
// with a German voice, sentence by sentence with the core's pauses and
// pace. What is said, and when, the session decides; the voice only says
// it and tells whether it can.

import type { Satz } from "lesoplan-kern";

export interface Stimme {
    // Resolves with nothing when it can speak, else with what is missing,
    // as part of a German sentence without its full stop.
    vorbereiten(): Promise<string | undefined>;
    // Cuts short what is still said.
    sprechen(worte: string, saetze: Satz[]): void;
}

export const keineDeutscheStimme = "Der Browser hat keine deutsche Stimme";

// How long the browser may take to list its voices.
const stimmenFrist = 3000;

export class Browserstimme implements Stimme {
    private stimme: SpeechSynthesisVoice | undefined;
    private durchgang = 0;

    async vorbereiten(): Promise<string | undefined> {
        if (!("speechSynthesis" in window)) {
            return "Dieser Browser kann nicht sprechen";
        }
        const stimmen = await this.stimmen();
        this.stimme = stimmen.find((s) => s.lang.toLowerCase().startsWith("de") && s.localService) ?? stimmen.find((s) => s.lang.toLowerCase().startsWith("de"));
        return this.stimme ? undefined : keineDeutscheStimme;
    }

    private stimmen(): Promise<SpeechSynthesisVoice[]> {
        const jetzt = speechSynthesis.getVoices();
        if (jetzt.length > 0) {
            return Promise.resolve(jetzt);
        }
        // Some engines list them only after a while.
        return new Promise((fertig) => {
            const frist = setTimeout(() => fertig(speechSynthesis.getVoices()), stimmenFrist);
            speechSynthesis.addEventListener(
                "voiceschanged",
                () => {
                    clearTimeout(frist);
                    fertig(speechSynthesis.getVoices());
                },
                { once: true },
            );
        });
    }

    sprechen(_worte: string, saetze: Satz[]): void {
        speechSynthesis.cancel();
        const durchgang = ++this.durchgang;
        const weiter = (i: number): void => {
            const satz = saetze[i];
            if (!satz || durchgang !== this.durchgang) {
                return;
            }
            const rede = new SpeechSynthesisUtterance(satz.text);
            rede.lang = this.stimme?.lang ?? "de-DE";
            if (this.stimme) {
                rede.voice = this.stimme;
            }
            rede.rate = satz.langsam ? 0.7 : 1;
            rede.addEventListener("end", () => setTimeout(() => weiter(i + 1), satz.pauseDanach));
            speechSynthesis.speak(rede);
        };
        weiter(0);
    }
}

// For the tests and for trying the listening exercise where the browser
// has no German voice: it is always ready, says nothing, and notes what it
// would say in its element's data, out of the pupil's sight (?stimme=probe).
export class Probestimme implements Stimme {
    readonly gesagt: string[] = [];

    constructor(private readonly anzeige: HTMLElement) {}

    vorbereiten(): Promise<string | undefined> {
        return Promise.resolve(undefined);
    }

    sprechen(worte: string, saetze: Satz[]): void {
        this.gesagt.push(worte);
        this.anzeige.dataset["worte"] = worte;
        this.anzeige.dataset["saetze"] = saetze.map((satz) => satz.text).join(" | ");
        this.anzeige.dataset["gesagt"] = String(this.gesagt.length);
    }
}

// A browser without a German voice, whatever this one has (?stimme=keine):
// for the tests of what the game does then, and to see it.
export class Keinestimme implements Stimme {
    vorbereiten(): Promise<string | undefined> {
        return Promise.resolve(keineDeutscheStimme);
    }

    sprechen(): void {}
}
