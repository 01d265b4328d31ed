// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The feedback picture as the classic window paints it on its canvas: a
// question disc while a task waits, a smiling or a frowning face after an
// answer. Which one, and when it is drawn anew, the view state says; here
// only its strokes, in the classic canvas's coordinates moved to (0, 0).

import type { Ansicht } from "lesoplan-kern";

const svgNs = "http://www.w3.org/2000/svg";

function form(name: string, merkmale: Record<string, string | number>): SVGElement {
    const element = document.createElementNS(svgNs, name);
    for (const [schluessel, wert] of Object.entries(merkmale)) {
        element.setAttribute(schluessel, String(wert));
    }
    return element;
}

// The classic colours: the desktop's blue-green, yellow and black.
const blaugruen = "#008080";
const gelb = "#ffff00";
const schwarz = "#000000";

function gesicht(): SVGElement[] {
    return [
        form("circle", { cx: 35, cy: 35, r: 35, fill: gelb, stroke: schwarz, "stroke-width": 2 }),
        form("circle", { cx: 20, cy: 30, r: 5, fill: gelb, stroke: schwarz, "stroke-width": 2 }),
        form("circle", { cx: 50, cy: 30, r: 5, fill: gelb, stroke: schwarz, "stroke-width": 2 }),
    ];
}

// The mouth: an arc of the ellipse in (20, 15)–(50, 55), or for the frown
// in (20, 40)–(50, 80), between the rays from its centre through the
// classic end points.
function mund(pfad: string): SVGElement {
    return form("path", { d: pfad, fill: "none", stroke: schwarz, "stroke-width": 2 });
}

function striche(bild: Ansicht["bild"]): SVGElement[] {
    switch (bild) {
        case "frage": {
            const zeichen = form("text", {
                x: 35,
                y: 37,
                fill: gelb,
                "font-size": 53,
                "font-family": "Liberation Sans, Arial, sans-serif",
                "text-anchor": "middle",
                "dominant-baseline": "central",
            });
            zeichen.textContent = "?";
            return [form("circle", { cx: 35, cy: 35, r: 35, fill: blaugruen, stroke: blaugruen, "stroke-width": 4 }), zeichen];
        }
        case "lachen":
            return [...gesicht(), mund("M21.58 43.94 A15 20 0 0 0 48.42 43.94")];
        case "trauer":
            return [...gesicht(), mund("M48.42 51.06 A15 20 0 0 0 21.58 51.06")];
        case "keines":
            return [];
    }
}

export class Gesichtsbild {
    private gezeichnet = -1;

    constructor(private readonly ort: HTMLElement) {}

    zeigen(ansicht: Ansicht): void {
        // Each drawing paints anew, also the same face.
        if (ansicht.bildZeichnungen === this.gezeichnet) {
            return;
        }
        this.gezeichnet = ansicht.bildZeichnungen;
        const bild = form("svg", { viewBox: "-3 -3 76 76", "aria-hidden": "true", focusable: "false" });
        bild.append(...striche(ansicht.bild));
        this.ort.replaceChildren(bild);
        this.ort.dataset["bild"] = ansicht.bild;
        // A picture by its name, nothing before the first.
        if (ansicht.bildName) {
            this.ort.setAttribute("role", "img");
            this.ort.setAttribute("aria-label", ansicht.bildName);
        } else {
            this.ort.removeAttribute("role");
            this.ort.removeAttribute("aria-label");
        }
    }
}
