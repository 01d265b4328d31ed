// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Pictures of the three exercises in headless Chromium, each after a
// wrong answer (the frowning face, the place-value table, the hint), at a
// tablet's size in both orientations and a phone's, for the README and to
// look at after a change of the page:
//   node web/pruefen/bilder.mjs AUSGABE ZIELORDNER
// AUSGABE is what web/bauen.sh built; the single file is shown, with the
// voice that notes what it would say (?stimme=probe).

import { mkdir, mkdtemp, rm } from "node:fs/promises";
import os from "node:os";
import path from "node:path";
import { pathToFileURL } from "node:url";
import { chromiumOeffnen } from "./puppeteer.mjs";

const [ausgabe, ziel] = process.argv.slice(2);
if (!ausgabe || !ziel) {
    console.error("Aufruf: node web/pruefen/bilder.mjs AUSGABE ZIELORDNER");
    process.exit(2);
}
await mkdir(ziel, { recursive: true });
const groessen = [
    { name: "tablet-hoch", breite: 768, hoehe: 1024 },
    { name: "tablet-quer", breite: 1024, hoehe: 768 },
    { name: "telefon", breite: 390, hoehe: 844 },
];
// What the pupil types: the task's number with two digits swapped, and in
// the writing exercise words of another number.
const uebungen = [
    { name: "lesen", falsch: "ziffern" },
    { name: "hoeren", falsch: "ziffern" },
    { name: "schreiben", falsch: "worte" },
];
const temp = await mkdtemp(path.join(os.tmpdir(), "lesoplan-bilder-"));
const browser = await chromiumOeffnen({ temp });
try {
    const seite = browser.seite;
    for (const uebung of uebungen) {
        for (const groesse of groessen) {
            await seite.setViewport({ width: groesse.breite, height: groesse.hoehe, deviceScaleFactor: 1 });
            const url = new URL(pathToFileURL(path.resolve(ausgabe, "lesoplan.html")));
            url.search = `?uebung=${uebung.name}&stimme=probe&zufall=3.1.4.1.5.9.2.6.5.3.5.8.9.7.9`;
            await seite.goto(url.href, { waitUntil: "load" });
            await seite.waitForFunction(() => document.body.dataset.bereit, { timeout: 30000 });
            // The task's digits as the core reads its words (from the box,
            // or what the probe voice noted), with the last two swapped.
            let antwort = "zwei Million";
            if (uebung.falsch !== "worte") {
                const worte = await seite.evaluate(
                    () => document.getElementById("stimme").dataset.worte || document.querySelector("#aufgabe p").textContent,
                );
                await seite.type("#worte", worte);
                const ziffern = await seite.evaluate(() => document.getElementById("gelesen").value.split(" ")[0]);
                await seite.evaluate(() => {
                    document.getElementById("worte").value = "";
                    document.getElementById("worte").dispatchEvent(new Event("input"));
                });
                antwort = ziffern.length > 1 ? ziffern.slice(0, -2) + ziffern.at(-1) + ziffern.at(-2) : "7";
                if (antwort === ziffern) {
                    antwort = "1" + ziffern;
                }
            }
            const feld = (await seite.$("#antwort:not([hidden])")) ?? (await seite.$("#wortfeld"));
            await feld.type(antwort);
            await seite.keyboard.press("Enter");
            await seite.waitForFunction(() => document.getElementById("falsch").textContent.trim() !== "", { timeout: 30000 });
            const datei = path.join(ziel, `${uebung.name}-${groesse.name}.png`);
            await seite.screenshot({ path: datei, fullPage: true });
            console.log(datei);
        }
    }
} finally {
    await browser.schliessen();
    await rm(temp, { recursive: true, force: true });
}
