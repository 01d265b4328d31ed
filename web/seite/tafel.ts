// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The place-value table after a wrong number, as a table with its places
// as column headers and «deine Zahl» and «richtig» as row headers; the
// places where the two differ framed, and the core's sentence above it.

import type { Tafelansicht } from "lesoplan-kern";

function zelle(art: "td" | "th", text: string): HTMLTableCellElement {
    const neu = document.createElement(art);
    neu.textContent = text;
    return neu;
}

export class Stellenwerttafel {
    constructor(
        private readonly bereich: HTMLElement,
        private readonly satz: HTMLElement,
        private readonly kopf: HTMLTableRowElement,
        private readonly antwort: HTMLTableRowElement,
        private readonly richtig: HTMLTableRowElement,
    ) {}

    zeigen(tafel: Tafelansicht | null): void {
        this.bereich.hidden = tafel === null;
        if (tafel === null) {
            return;
        }
        this.satz.textContent = tafel.satz;
        const kopfzellen = tafel.spalten.map((spalte) => {
            const kopf = zelle("th", spalte.kuerzel);
            kopf.scope = "col";
            // A screen reader says the place's name, «Zehntausender».
            const name = document.createElement("abbr");
            name.title = spalte.name;
            name.textContent = spalte.kuerzel;
            kopf.replaceChildren(name);
            kopf.setAttribute("aria-label", spalte.name);
            return kopf;
        });
        this.kopf.replaceChildren(zelle("td", ""), ...kopfzellen);
        for (const [zeile, ziffer] of [
            [this.antwort, "antwort"],
            [this.richtig, "richtig"],
        ] as const) {
            const kopf = zeile.cells[0];
            const zellen = tafel.spalten.map((spalte) => {
                const neu = zelle("td", spalte[ziffer]);
                neu.classList.toggle("anders", spalte.anders);
                neu.classList.toggle("gruppenende", spalte.gruppenende);
                return neu;
            });
            zeile.replaceChildren(...(kopf ? [kopf] : []), ...zellen);
        }
    }
}
