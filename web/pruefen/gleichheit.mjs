// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The browser edition against the desktop game: the desktop's session
// plays a fixed script of answers in all three exercises, with a fixed
// random script (tests/web/spielskript.cpp), and the single file plays the
// same answers in headless Chromium through the page's own controls, with
// the same random script (?zufall=) and the probe voice. After every answer
// both show the same task, verdict, counters, kind of mistake, face,
// place-value table with its sentence, and the same words said, or the
// test fails at the first line that differs.
//   node web/pruefen/gleichheit.mjs AUSGABE SPIELSKRIPT [ANTWORTEN]
// AUSGABE is what web/bauen.sh built, SPIELSKRIPT the program web_spielskript.

import assert from "node:assert/strict";
import { execFile } from "node:child_process";
import { mkdtemp, rm } from "node:fs/promises";
import os from "node:os";
import path from "node:path";
import { pathToFileURL } from "node:url";
import { promisify } from "node:util";
import { chromiumOeffnen } from "./puppeteer.mjs";

const [ausgabe, programm, antworten = "150"] = process.argv.slice(2);
if (!ausgabe || !programm) {
    console.error("Aufruf: node web/pruefen/gleichheit.mjs AUSGABE SPIELSKRIPT [ANTWORTEN]");
    process.exit(2);
}
const frist = Number(process.env.LESOPLAN_WEB_FRIST_MS ?? 30000);

// In the page: each step through the controls, then the line it shows.
async function durchspielen(schritte, vorsatz) {
    const ruhe = () => new Promise((weiter) => setTimeout(weiter, 0));
    const $ = (id) => document.getElementById(id);
    // What the probe voice said since the page was opened.
    let gesagt = "0";
    const zeile = (kopf) => {
        const tafel = $("stellenwerttafel").hidden
            ? "-"
            : `${$("tafelsatz").textContent} [${[...$("tafel-antwort").cells].slice(1).map((z) => z.textContent).join("")}/${[...$("tafel-richtig").cells].slice(1).map((z) => z.textContent).join("")}]`;
        const jetzt = $("stimme").dataset.gesagt ?? "0";
        const worte = jetzt !== gesagt ? ($("stimme").dataset.worte ?? "") : "-";
        gesagt = jetzt;
        return (
            `${kopf}: aufgabe=${[...$("aufgabe").querySelectorAll("p")].map((p) => p.textContent).join(" / ")}` +
            ` | ergebnis=${$("ergebnis").textContent} | richtig=${$("richtig").textContent} | falsch=${$("falsch").textContent}` +
            ` | art=${document.body.dataset.urteilsart ?? ""} | bild=${document.body.dataset.bild ?? ""} | tafel=${tafel} | gesagt=${worte}`
        );
    };
    const feld = () => ($("wortfeld").hidden ? $("antwort") : $("wortfeld"));
    const eingeben = (text) => {
        const f = feld();
        f.focus();
        f.value = text;
        f.dispatchEvent(new Event("input", { bubbles: true }));
        return f;
    };
    await ruhe();
    const zeilen = [zeile(`${vorsatz} 0 start`)];
    for (const [i, schritt] of schritte.entries()) {
        switch (schritt.art) {
            case "antwort":
                eingeben(schritt.text).dispatchEvent(
                    new KeyboardEvent("keydown", { key: "Enter", bubbles: true, cancelable: true }),
                );
                break;
            case "ok":
                eingeben(schritt.text);
                $("ok").click();
                break;
            case "naechste":
                $("naechste").click();
                break;
            case "zeigen":
            case "hoeren":
                if (!$(schritt.art).hidden) {
                    $(schritt.art).click();
                }
                break;
        }
        await ruhe();
        zeilen.push(zeile(`${vorsatz} ${i + 1} ${schritt.art} ${schritt.text}`));
    }
    return zeilen;
}

const { stdout } = await promisify(execFile)(programm, [antworten], { maxBuffer: 64 * 1024 * 1024 });
const skript = JSON.parse(stdout);
const temp = await mkdtemp(path.join(os.tmpdir(), "lesoplan-gleichheit-"));
let browser;
let status = 0;
try {
    browser = await chromiumOeffnen({ temp });
    const seite = browser.seite;
    for (const uebung of skript.uebungen) {
        const start = performance.now();
        const url = new URL(pathToFileURL(path.resolve(ausgabe, "lesoplan.html")));
        url.search = `?uebung=${uebung.uebung}&stimme=probe&zufall=${skript.zufall.join(".")}`;
        await seite.goto(url.href, { waitUntil: "load" });
        await seite.waitForFunction(() => document.body.dataset.bereit, { timeout: frist });
        assert.equal(await seite.evaluate(() => document.body.dataset.bereit), "ja", "Die Seite startet nicht");
        const zeilen = await seite.evaluate(durchspielen, uebung.schritte, uebung.uebung);
        for (let i = 0; i < uebung.zeilen.length; ++i) {
            assert.equal(zeilen[i], uebung.zeilen[i], `${uebung.uebung}: Zeile ${i} anders als auf dem Desktop`);
        }
        assert.equal(zeilen.length, uebung.zeilen.length);
        console.log(
            `gleichheit: ${uebung.uebung}: ${uebung.schritte.length} Antworten, ${zeilen.length} Zeilen gleich (${Math.round(performance.now() - start)} ms)`,
        );
    }
} catch (fehler) {
    console.error(`gleichheit: FEHLER: ${fehler instanceof Error ? fehler.message : String(fehler)}`);
    status = 1;
} finally {
    await browser?.schliessen().catch(() => {});
    await rm(temp, { recursive: true, force: true, maxRetries: 5 });
}
process.exit(status);
