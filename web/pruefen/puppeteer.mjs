// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Chromium (DevTools protocol) and Firefox ESR (WebDriver BiDi) through
// puppeteer-core, each with the browser of the system and a profile of
// its own in the test's temporary folder.

import { mkdir } from "node:fs/promises";
import path from "node:path";
import puppeteer from "puppeteer-core";
import { wache } from "./wache.mjs";

// The browser's caches and settings stay in `temp` too.
async function umgebung(temp) {
    for (const ordner of ["cache", "config", "data"]) {
        await mkdir(path.join(temp, ordner), { recursive: true });
    }
    return {
        ...process.env,
        HOME: temp,
        XDG_CACHE_HOME: path.join(temp, "cache"),
        XDG_CONFIG_HOME: path.join(temp, "config"),
        XDG_DATA_HOME: path.join(temp, "data"),
    };
}

async function steuern(browser) {
    const seite = (await browser.pages())[0] ?? (await browser.newPage());
    const anfragen = [];
    seite.on("request", (anfrage) => anfragen.push(anfrage.url()));
    // Before the page's own script, so the page itself stays as built.
    await seite.evaluateOnNewDocument(wache);
    return {
        seite,
        async oeffnen(url) {
            anfragen.length = 0;
            await seite.goto(url, { waitUntil: "load" });
        },
        auswerten: (ausdruck) => seite.evaluate(ausdruck),
        async tippen(auswahl, text) {
            await seite.type(auswahl, text);
        },
        klicken: (auswahl) => seite.click(auswahl),
        anfragen: async () => [...anfragen],
        schliessen: () => browser.close(),
    };
}

export async function chromiumOeffnen({ temp }) {
    const profil = path.join(temp, "profil");
    await mkdir(profil);
    const argumente = [
        "--disable-gpu",
        "--disable-quic",
        "--no-first-run",
        "--disable-background-networking",
        "--disable-component-update",
        "--disable-sync",
        "--disable-default-apps",
        "--disable-extensions",
    ];
    // Chromium's sandbox refuses root, and only there it is switched off.
    if (process.getuid?.() === 0) {
        argumente.push("--no-sandbox");
    }
    const browser = await puppeteer.launch({
        executablePath: process.env.LESOPLAN_CHROMIUM ?? "/usr/bin/chromium",
        headless: true,
        userDataDir: profil,
        args: argumente,
        env: await umgebung(temp),
    });
    return steuern(browser);
}

export async function firefoxOeffnen({ temp }) {
    const profil = path.join(temp, "profil");
    await mkdir(profil);
    const browser = await puppeteer.launch({
        browser: "firefox",
        executablePath: process.env.LESOPLAN_FIREFOX ?? "/usr/bin/firefox-esr",
        headless: true,
        userDataDir: profil,
        env: await umgebung(temp),
        extraPrefsFirefox: {
            "network.captive-portal-service.enabled": false,
            "network.connectivity-service.enabled": false,
            "browser.safebrowsing.update.enabled": false,
            "app.update.enabled": false,
            "datareporting.policy.dataSubmissionEnabled": false,
        },
    });
    return steuern(browser);
}
