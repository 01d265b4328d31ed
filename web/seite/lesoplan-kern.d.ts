// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The core built with Emscripten (web/kern/Bindung.cpp): the module's
// factory and what it binds. The names and fields are the core's.

declare module "lesoplan-kern" {
    export interface Zahlwortlesung {
        gelesen: boolean;
        // The digits without leading zeros, empty when not read.
        ziffern: string;
        // Why the text is no number word, in German; empty when read.
        begruendung: string;
        hinweise: string[];
    }

    export interface Tafelansicht {
        richtig: string;
        antwort: string;
        satz: string;
    }

    export interface Ansicht {
        aufgabenZeilen: string[];
        aufgabe: number;
        bild: "keines" | "frage" | "lachen" | "trauer";
        bildZeichnungen: number;
        ergebnis: string;
        richtig: string;
        falsch: string;
        okMoeglich: boolean;
        naechsteMoeglich: boolean;
        loesungSichtbar: boolean;
        loesungMoeglich: boolean;
        anweisung: string;
        zweiteAnweisung: string;
        antwortgrenze: number;
        antwortInWorten: boolean;
        beurteilt: boolean;
        antwortBeurteilt: boolean;
        tafel: Tafelansicht | null;
        aufgabeBeschreibung: string;
        antwortfeldName: string;
        antwortfeldBeschreibung: string;
        aufgabeVorlesen: string;
        richtigName: string;
        falschName: string;
    }

    export interface Satz {
        text: string;
        langsam: boolean;
        pauseDanach: number;
    }

    export type Wirkung =
        | { art: "zeigen" }
        | { art: "sprechen"; worte: string; saetze: Satz[] }
        | { art: "stimmeVorbereiten" }
        | { art: "stimmeBereithalten" }
        | { art: "infofensterZeigen"; groesse: number }
        | { art: "ansagen"; ziel: "antwortfeld" | "naechsteZahl"; text: string }
        | { art: "beimFokusMarkieren"; markieren: boolean }
        | { art: "antwortMarkieren"; zeichen?: number; laenge?: number }
        | { art: "antwortLeeren" }
        | { art: "melden"; text: string }
        | { art: "protokollOeffnen"; nameFragen: boolean }
        | { art: "protokollSchreiben"; zeile: string }
        | { art: "protokollSchliessen" };

    export interface Sitzung {
        vorbereiten(): Wirkung[];
        einstellen(): Wirkung[];
        starten(): Wirkung[];
        naechsteZahl(): Wirkung[];
        antworten(antwort: string): Wirkung[];
        eingabetaste(antwort: string): Wirkung[];
        antwortGeaendert(antwort: string): Wirkung[];
        loesungZeigen(): Wirkung[];
        wiederholen(): Wirkung[];
        stimmeBereit(): Wirkung[];
        stimmeFehlt(grund: string): Wirkung[];
        beenden(): Wirkung[];
        ansicht(): Ansicht;
        delete(): void;
    }

    export interface Kern {
        zahlLesen(worte: string): Zahlwortlesung;
        zahlSchreiben(ziffern: string): string[];
        Sitzung: new () => Sitzung;
    }

    export interface Kernoptionen {
        // The WebAssembly itself, where the page carries it.
        wasmBinary?: Uint8Array;
    }

    const LesoplanKern: (optionen?: Kernoptionen) => Promise<Kern>;
    export default LesoplanKern;
}
