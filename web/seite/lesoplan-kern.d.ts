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

    // One place of the place-value table, the highest first.
    export interface Tafelspalte {
        kuerzel: string;
        name: string;
        // The digits at this place, empty where the number has none.
        antwort: string;
        richtig: string;
        anders: boolean;
        // The place begins a group of three, after the thousands say.
        gruppenende: boolean;
    }

    export interface Tafelansicht {
        richtig: string;
        antwort: string;
        satz: string;
        spalten: Tafelspalte[];
    }

    export interface Hoerknopfansicht {
        sichtbar: boolean;
        moeglich: boolean;
        hinweis: string;
    }

    export interface Ansicht {
        aufgabenZeilen: string[];
        aufgabe: number;
        bild: "keines" | "frage" | "lachen" | "trauer";
        bildZeichnungen: number;
        bildName: string;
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
        tafel: Tafelansicht | null;
        // Left as it was where null.
        hoerknopf: Hoerknopfansicht | null;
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
        | { art: "tasteZurAntwort"; ersetzen: boolean }
        | { art: "antwortLeeren" }
        | { art: "melden"; text: string }
        | { art: "protokollOeffnen"; ordner: string; nameFragen: boolean }
        | { art: "protokollSchreiben"; zeile: string }
        | { art: "protokollSchliessen" };

    // What the page hands the session, as the desktop's options: the
    // exercise by its name, «lesen», «hoeren» or «schreiben».
    export interface Optionen {
        uebung?: string;
    }

    export interface Sitzung {
        vorbereiten(optionen: Optionen): Wirkung[];
        einstellen(optionen: Optionen): Wirkung[];
        starten(): Wirkung[];
        naechsteZahl(): Wirkung[];
        antworten(antwort: string): Wirkung[];
        eingabetaste(antwort: string): Wirkung[];
        antwortGeaendert(antwort: string): Wirkung[];
        tasteAufKnopf(taste: "schreibt" | "bearbeitet" | "andere"): Wirkung[];
        loesungZeigen(): Wirkung[];
        wiederholen(): Wirkung[];
        stimmeBereit(): Wirkung[];
        stimmeFehlt(grund: string): Wirkung[];
        beenden(): Wirkung[];
        ansicht(): Ansicht;
        // The kind of the last verdict by the core's name («FalscheZahl»),
        // empty before the first.
        urteilsart(): string;
        // Tasks drawn by `quelle(grenze)`, from 0 below grenze.
        zufallsquelleSetzen(quelle: (grenze: number) => number): void;
        delete(): void;
    }

    export interface Kern {
        zahlLesen(worte: string): Zahlwortlesung;
        zahlSchreiben(ziffern: string): string[];
        // What is wrong with the options, in German; empty where nothing.
        optionenPruefen(optionen: Optionen): string;
        Sitzung: new () => Sitzung;
    }

    export interface Kernoptionen {
        // The WebAssembly itself, where the page carries it.
        wasmBinary?: Uint8Array;
    }

    const LesoplanKern: (optionen?: Kernoptionen) => Promise<Kern>;
    export default LesoplanKern;
}
