// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The browser edition in one real engine: the page served from 127.0.0.1
// and the single file from file:// each load the core, show the session's
// first task and its verdict on a wrong answer, and what the core reads of
// a number word and writes of a number, and ask for nothing outside their
// own origin. Then the single file plays one task of each exercise.
//   node web/pruefen/szenario.mjs chromium|firefox|webkit AUSGABE
// AUSGABE is what web/bauen.sh built. Everything started here is ended,
// every temporary folder removed, also when a check fails.

import assert from "node:assert/strict";
import { rmSync } from "node:fs";
import { mkdtemp, readFile, rm, writeFile } from "node:fs/promises";
import os from "node:os";
import path from "node:path";
import { pathToFileURL } from "node:url";
import { dienen } from "../dienst.mjs";
import { chromiumOeffnen, firefoxOeffnen } from "./puppeteer.mjs";
import { bewachen } from "./wache.mjs";
import { webkitOeffnen } from "./webkit.mjs";

// `vorab`: the engine runs the watch before the page's own script itself;
// else the page gets it in front (wache.mjs).
const engines = {
    chromium: { oeffnen: chromiumOeffnen, vorab: true },
    firefox: { oeffnen: firefoxOeffnen, vorab: true },
    webkit: { oeffnen: webkitOeffnen, vorab: false },
};
const [engine, ausgabe] = process.argv.slice(2);
const oeffner = engines[engine ?? ""];
if (!oeffner || !ausgabe) {
    console.error("Aufruf: node web/pruefen/szenario.mjs chromium|firefox|webkit AUSGABE");
    process.exit(2);
}

// Every check waits for its condition until this deadline, never for a
// fixed time.
const frist = Number(process.env.LESOPLAN_WEB_FRIST_MS ?? 30000);

async function bis(beschreibung, bedingung) {
    const ende = Date.now() + frist;
    let zuletzt;
    for (;;) {
        zuletzt = await bedingung();
        if (zuletzt.erfuellt) {
            return zuletzt;
        }
        if (Date.now() > ende) {
            assert.fail(`${beschreibung}: nach ${frist} ms noch nicht, zuletzt ${JSON.stringify(zuletzt)}`);
        }
        await new Promise((weiter) => setTimeout(weiter, 50));
    }
}

// One page, loaded from `url`, whose own origin is `ursprung`.
async function pruefen(browser, url, ursprung) {
    await browser.oeffnen(url);
    const bereit = await bis("Die Seite startet", async () => {
        const zustand = await browser.auswerten(
            `({ bereit: document.body.dataset.bereit ?? "", zustand: document.getElementById("zustand")?.textContent ?? "" })`,
        );
        return { ...zustand, erfuellt: zustand.bereit !== "" };
    });
    assert.equal(bereit.bereit, "ja", `Die Seite meldet: ${bereit.zustand}`);

    // The session's first task, from the core.
    const aufgabe = await browser.auswerten(
        `[...document.querySelectorAll("#aufgabe p")].map((zeile) => zeile.textContent)`,
    );
    assert.ok(aufgabe.length > 0 && aufgabe.every((zeile) => zeile.trim() !== ""), `Aufgabe: ${JSON.stringify(aufgabe)}`);

    // A wrong answer, whatever the task: the core's verdict and face.
    await browser.tippen("#antwort", "0\n");
    const urteil = await bis("Das Urteil", async () => {
        const gezeigt = await browser.auswerten(
            `({ falsch: document.getElementById("falsch").textContent, bild: document.body.dataset.bild })`,
        );
        return { ...gezeigt, erfuellt: gezeigt.falsch.trim() !== "" };
    });
    assert.equal(urteil.bild, "trauer", `Urteil: ${JSON.stringify(urteil)}`);

    await browser.tippen("#worte", "zwölf Millionen dreihundertfünf");
    await bis("Die Zahl des Zahlworts", async () => {
        const gelesen = await browser.auswerten(`document.getElementById("gelesen").value`);
        return { gelesen, erfuellt: gelesen === "12000305" };
    });
    await browser.tippen("#worte", " und");
    await bis("Der Grund, warum es keines ist", async () => {
        const gelesen = await browser.auswerten(`document.getElementById("gelesen").value`);
        return { gelesen, erfuellt: gelesen !== "" && !/^\d/.test(gelesen) };
    });
    await browser.tippen("#ziffern", "999000000105");
    await bis("Die Wörter der Zahl", async () => {
        const geschrieben = await browser.auswerten(`document.getElementById("geschrieben").value`);
        return { geschrieben, erfuellt: geschrieben === "neunhundertneunundneunzig Milliarden einhundertfünf" };
    });

    const fremd = (await browser.anfragen()).filter((adresse) => {
        const ziel = new URL(adresse);
        return ursprung === "file:" ? ziel.protocol !== "file:" : ziel.origin !== ursprung;
    });
    assert.deepEqual(fremd, [], "Anfragen außerhalb des eigenen Ursprungs");
    assert.deepEqual(
        await browser.auswerten(`window.__lesoplanVerstoesse ?? ["keine Wache"]`),
        [],
        "Verstöße gegen die Sicherheitsrichtlinie",
    );
}

async function feldLeeren(browser, auswahl) {
    await browser.auswerten(
        `(() => { const feld = document.querySelector(${JSON.stringify(auswahl)}); feld.value = ""; feld.dispatchEvent(new Event("input", { bubbles: true })); return true; })()`,
    );
}

async function gezeigt(browser) {
    return browser.auswerten(`({
        aufgabe: [...document.querySelectorAll("#aufgabe p")].map((zeile) => zeile.textContent),
        richtig: document.getElementById("richtig").textContent,
        falsch: document.getElementById("falsch").textContent,
        bild: document.getElementById("bild").dataset.bild ?? "",
        bildName: document.getElementById("bild").getAttribute("aria-label") ?? "",
        tafel: !document.getElementById("stellenwerttafel").hidden,
        spalten: document.querySelectorAll("#tafelkopf th[scope=col]").length,
        hoeren: !document.getElementById("hoeren").hidden,
        worte: !document.getElementById("wortfeld").hidden,
        gesagt: document.getElementById("stimme").dataset.worte ?? "",
        urteilsart: document.body.dataset.urteilsart ?? "",
    })`);
}

// One task of each exercise, from `basis` with the probe voice: the task
// the exercise shows or says, a wrong answer with its frowning face (and
// the place-value table where the exercise shows it), «Ergebnis zeigen»,
// and the answer it shows with the smile.
async function uebungSpielen(browser, basis, uebung) {
    const url = new URL(basis);
    url.search = `?uebung=${uebung}&stimme=probe`;
    await browser.oeffnen(url.href);
    const bereit = await bis(`${uebung}: Die Seite startet`, async () => {
        const zustand = await browser.auswerten(
            `({ bereit: document.body.dataset.bereit ?? "", zustand: document.getElementById("zustand")?.textContent ?? "" })`,
        );
        return { ...zustand, erfuellt: zustand.bereit !== "" };
    });
    assert.equal(bereit.bereit, "ja", `${uebung}: Die Seite meldet: ${bereit.zustand}`);
    const anfang = await bis(`${uebung}: Die erste Aufgabe`, async () => {
        const stand = await gezeigt(browser);
        return { ...stand, erfuellt: stand.aufgabe.length > 0 && (uebung !== "hoeren" || stand.gesagt !== "") };
    });
    assert.equal(anfang.bild, "frage", `${uebung}: ${JSON.stringify(anfang)}`);
    assert.equal(anfang.hoeren, uebung === "hoeren", `${uebung}: der Knopf «noch einmal hören»`);
    assert.equal(anfang.worte, uebung === "schreiben", `${uebung}: das Wortfeld`);

    const feld = uebung === "schreiben" ? "#wortfeld" : "#antwort";
    await browser.tippen(feld, uebung === "schreiben" ? "null\n" : "0\n");
    const daneben = await bis(`${uebung}: Das Urteil auf null`, async () => {
        const stand = await gezeigt(browser);
        return { ...stand, erfuellt: stand.bild === "trauer" };
    });
    assert.match(daneben.falsch, /1/, `${uebung}: ${JSON.stringify(daneben)}`);
    assert.equal(daneben.urteilsart, "FalscheZahl", `${uebung}: ${JSON.stringify(daneben)}`);
    assert.notEqual(daneben.bildName, "", `${uebung}: das Bild hat keinen Namen`);
    // The table after a wrong number, where the exercise shows it.
    assert.equal(daneben.tafel, uebung !== "lesen", `${uebung}: ${JSON.stringify(daneben)}`);
    if (daneben.tafel) {
        assert.ok(daneben.spalten > 0, `${uebung}: ${JSON.stringify(daneben)}`);
    }

    // The solution as the core shows it: the words in the task box's last
    // line («… wäre richtig»), the digits in the verdict's.
    await browser.klicken("#zeigen");
    const loesung = await bis(`${uebung}: Die Lösung`, async () => {
        const stand = await browser.auswerten(`({
            zeilen: [...document.querySelectorAll("#aufgabe p")].map((zeile) => zeile.textContent),
            ergebnis: document.getElementById("ergebnis").textContent,
        })`);
        const antwort =
            uebung === "schreiben"
                ? (stand.zeilen.at(-1) ?? "").replace(/\s+wäre richtig\.?$/, "")
                : (stand.ergebnis.match(/\d[\d ]*/)?.[0] ?? "");
        return { ...stand, antwort: antwort.trim(), erfuellt: /\d|[a-zß]{4}/.test(antwort) && antwort !== daneben.aufgabe.at(-1) };
    });
    if (uebung === "schreiben") {
        // The right words with a letter too many at their end: the child's
        // hint with its part of the answer selected.
        const verschrieben = `${loesung.antwort}x`;
        await feldLeeren(browser, feld);
        await browser.tippen(feld, `${verschrieben}\n`);
        const markiert = await bis(`${uebung}: Der Hinweis auf «${verschrieben}»`, async () => {
            const stand = await browser.auswerten(`({
                art: document.body.dataset.urteilsart,
                von: document.getElementById("wortfeld").selectionStart,
                bis: document.getElementById("wortfeld").selectionEnd,
                laenge: document.getElementById("wortfeld").value.length,
                zeilen: [...document.querySelectorAll("#aufgabe p")].map((zeile) => zeile.textContent),
            })`);
            return { ...stand, erfuellt: stand.art !== "" && stand.art !== "Keiner" && stand.art !== "FalscheZahl" };
        });
        // A part, not all of it.
        assert.ok(markiert.bis - markiert.von < markiert.laenge, `${uebung}: ${JSON.stringify(markiert)}`);
    }
    await feldLeeren(browser, feld);
    await browser.tippen(feld, `${loesung.antwort}\n`);
    const getroffen = await bis(`${uebung}: Das Urteil auf «${loesung.antwort}»`, async () => {
        const stand = await gezeigt(browser);
        return { ...stand, erfuellt: stand.bild === "lachen" };
    });
    assert.match(getroffen.richtig, /1/, `${uebung}: ${JSON.stringify(getroffen)}`);
    assert.equal(getroffen.tafel, false, `${uebung}: die Tafel nach einer richtigen Antwort`);
}

// The listening exercise where the browser has no German voice: the core's
// message says so, the numbers are shown in words, and the game goes on
// once it is closed.
async function ohneStimme(browser, basis) {
    const url = new URL(basis);
    url.search = "?uebung=hoeren&stimme=keine";
    await browser.oeffnen(url.href);
    const gemeldet = await bis("Die Meldung ohne Stimme", async () => {
        const stand = await browser.auswerten(`({
            bereit: document.body.dataset.bereit ?? "",
            meldung: document.getElementById("meldung").hidden ? "" : document.getElementById("meldungstext").textContent,
            aufgabe: [...document.querySelectorAll("#aufgabe p")].map((zeile) => zeile.textContent),
            hoeren: document.getElementById("hoeren").disabled || document.getElementById("hoeren").hidden,
        })`);
        return { ...stand, erfuellt: stand.meldung !== "" };
    });
    assert.match(gemeldet.meldung, /keine deutsche Stimme/, JSON.stringify(gemeldet));
    await browser.klicken("#meldung-ok");
    const weiter = await bis("Die Zahl in Worten", async () => {
        const stand = await browser.auswerten(`({
            meldung: !document.getElementById("meldung").hidden,
            aufgabe: [...document.querySelectorAll("#aufgabe p")].map((zeile) => zeile.textContent),
            fokus: document.activeElement?.id ?? "",
        })`);
        return { ...stand, erfuellt: !stand.meldung };
    });
    // Words, not the listening exercise's instructions, and the field to type in.
    assert.match(weiter.aufgabe[0] ?? "", /^[a-zäöüß ]+$/i, JSON.stringify(weiter));
    assert.equal(weiter.fokus, "antwort", JSON.stringify(weiter));
}

const temp = await mkdtemp(path.join(os.tmpdir(), `lesoplan-web-${engine}-`));
// Also when the run is cut short: the engines' modules end their browsers
// as the process exits, and the folder goes with them.
process.on("exit", () => rmSync(temp, { recursive: true, force: true }));
for (const signal of ["SIGINT", "SIGTERM", "SIGHUP"]) {
    process.on(signal, () => process.exit(1));
}
const dienst = await dienen(path.join(ausgabe, "seite"), { mitWachen: !oeffner.vorab });
let browser;
let status = 0;
const beginn = performance.now();
try {
    let datei = path.resolve(ausgabe, "lesoplan.html");
    if (!oeffner.vorab) {
        const bewacht = path.join(temp, "lesoplan.html");
        await writeFile(bewacht, bewachen(await readFile(datei, "utf8")));
        datei = bewacht;
    }
    browser = await oeffner.oeffnen({ temp, proxy: `127.0.0.1:${dienst.port}`, frist });
    const ziele = [
        { name: "vom Server", url: dienst.url, ursprung: new URL(dienst.url).origin },
        { name: "aus der Datei", url: pathToFileURL(datei).href, ursprung: "file:" },
    ];
    for (const ziel of ziele) {
        const start = performance.now();
        await pruefen(browser, ziel.url, ziel.ursprung);
        console.log(`${engine}: ${ziel.name} bestanden (${Math.round(performance.now() - start)} ms)`);
    }
    // The three exercises from the single file, with no server behind it.
    const ausDatei = ziele[1];
    for (const uebung of ["lesen", "hoeren", "schreiben"]) {
        const start = performance.now();
        await uebungSpielen(browser, ausDatei.url, uebung);
        const fremd = (await browser.anfragen()).filter((adresse) => new URL(adresse).protocol !== "file:");
        assert.deepEqual(fremd, [], `${uebung}: Anfragen außerhalb der Datei`);
        console.log(`${engine}: ${uebung} gespielt (${Math.round(performance.now() - start)} ms)`);
    }
    await ohneStimme(browser, ausDatei.url);
    console.log(`${engine}: ohne Stimme bestanden`);
    assert.deepEqual(dienst.fremde, [], "Anfragen an andere Ursprünge über den Proxy");
} catch (fehler) {
    console.error(`${engine}: FEHLER: ${fehler instanceof Error ? fehler.message : String(fehler)}`);
    status = 1;
} finally {
    await browser?.schliessen().catch((fehler) => console.error(`${engine}: beim Schließen: ${fehler}`));
    await dienst.schliessen();
    await rm(temp, { recursive: true, force: true, maxRetries: 5 });
}
console.log(`${engine}: ${status === 0 ? "alles bestanden" : "nicht bestanden"} in ${Math.round(performance.now() - beginn)} ms`);
process.exit(status);
