// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

// WebKitGTK, the engine family of Safari, through WebKitWebDriver and
// selenium-webdriver: MiniBrowser in a private Xvfb on a display that Xvfb
// picks free itself. Classic WebDriver shows no requests, so the browser
// goes through the test's server as its proxy, which notes every request
// for another origin; the page's own ones are counted from its resource
// timing, and what the policy blocked by the watch (wache.mjs) in front
// of the page. WebKitGTK takes the proxy from the environment (its
// capability reaches plain http only); the loopback goes direct.

import { spawn } from "node:child_process";
import { once } from "node:events";
import { mkdir } from "node:fs/promises";
import { createServer } from "node:net";
import path from "node:path";
import { Builder, Key } from "selenium-webdriver";

const minibrowser = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser";

function beenden(prozess) {
    if (prozess.exitCode !== null || prozess.signalCode !== null) {
        return Promise.resolve();
    }
    const ende = once(prozess, "exit");
    prozess.kill("SIGTERM");
    const notfall = setTimeout(() => prozess.kill("SIGKILL"), 5000);
    return ende.then(() => clearTimeout(notfall));
}

function gruppeLebt(gruppe) {
    try {
        process.kill(-gruppe, 0);
        return true;
    } catch {
        return false;
    }
}

// The driver with the browser and the browser's helpers it started, all
// in the process group of its own that it leads.
async function gruppeBeenden(prozess, frist) {
    const gruppe = prozess.pid;
    await beenden(prozess);
    if (gruppe === undefined) {
        return;
    }
    const ende = Date.now() + frist;
    let signal = "SIGTERM";
    while (gruppeLebt(gruppe)) {
        try {
            process.kill(-gruppe, signal);
        } catch {
            break;
        }
        if (Date.now() > ende) {
            signal = "SIGKILL";
        }
        await new Promise((weiter) => setTimeout(weiter, 50));
    }
}

async function freierPort() {
    const server = createServer();
    server.listen(0, "127.0.0.1");
    await once(server, "listening");
    const { port } = server.address();
    await new Promise((fertig) => server.close(fertig));
    return port;
}

// Xvfb writes the number of the display it took to the descriptor named.
async function xvfbStarten() {
    const xvfb = spawn("Xvfb", ["-displayfd", "3", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"], {
        stdio: ["ignore", "ignore", "pipe", "pipe"],
    });
    let fehlerText = "";
    xvfb.stderr.on("data", (teil) => (fehlerText += teil));
    let nummer = "";
    for await (const teil of xvfb.stdio[3]) {
        nummer += teil;
        if (nummer.includes("\n")) {
            break;
        }
    }
    if (!/^\d+\n/.test(nummer)) {
        await beenden(xvfb);
        throw new Error(`Xvfb startet nicht: ${fehlerText.trim()}`);
    }
    return { xvfb, anzeige: `:${nummer.trim()}` };
}

async function treiberBereit(port, frist) {
    const ende = Date.now() + frist;
    for (;;) {
        try {
            const antwort = await fetch(`http://127.0.0.1:${port}/status`);
            if (antwort.ok) {
                return;
            }
        } catch {
            // not listening yet
        }
        if (Date.now() > ende) {
            throw new Error(`WebKitWebDriver antwortet nach ${frist} ms nicht`);
        }
        await new Promise((weiter) => setTimeout(weiter, 50));
    }
}

export async function webkitOeffnen({ temp, proxy, frist }) {
    const { xvfb, anzeige } = await xvfbStarten();
    let treiber;
    // Where the test ends before it closes the browser.
    const notaus = () => {
        for (const [ziel, lebt] of [
            [treiber?.pid && -treiber.pid, treiber && gruppeLebt(treiber.pid)],
            [xvfb.pid, xvfb.exitCode === null],
        ]) {
            if (ziel && lebt) {
                try {
                    process.kill(ziel, "SIGKILL");
                } catch {
                    // gone meanwhile
                }
            }
        }
    };
    process.on("exit", notaus);
    try {
        const port = await freierPort();
        for (const ordner of ["cache", "config", "data"]) {
            await mkdir(path.join(temp, ordner), { recursive: true });
        }
        treiber = spawn(process.env.LESOPLAN_WEBKITWEBDRIVER ?? "WebKitWebDriver", [`--port=${port}`, "--host=127.0.0.1"], {
            stdio: ["ignore", "ignore", "inherit"],
            detached: true,
            env: {
                ...process.env,
                DISPLAY: anzeige,
                HOME: temp,
                XDG_CACHE_HOME: path.join(temp, "cache"),
                XDG_CONFIG_HOME: path.join(temp, "config"),
                XDG_DATA_HOME: path.join(temp, "data"),
                XDG_RUNTIME_DIR: temp,
                http_proxy: `http://${proxy}`,
                https_proxy: `http://${proxy}`,
                no_proxy: "127.0.0.1,localhost",
            },
        });
        await treiberBereit(port, frist);
        const fahrer = await new Builder()
            .usingServer(`http://127.0.0.1:${port}`)
            .withCapabilities({
                browserName: "MiniBrowser",
                "webkitgtk:browserOptions": { binary: minibrowser, args: ["--automation"] },
            })
            .build();
        return {
            oeffnen: (url) => fahrer.get(url),
            auswerten: (ausdruck) => fahrer.executeScript(`return ${ausdruck};`),
            async tippen(auswahl, text) {
                const feld = await fahrer.findElement({ css: auswahl });
                // A line end is the Enter key, as puppeteer types it.
                await feld.sendKeys(text.replaceAll("\n", Key.ENTER));
            },
            klicken: async (auswahl) => (await fahrer.findElement({ css: auswahl })).click(),
            anfragen: () =>
                fahrer.executeScript(
                    `return [location.href, ...performance.getEntriesByType("resource").map((eintrag) => eintrag.name)];`,
                ),
            async schliessen() {
                try {
                    await fahrer.quit();
                } finally {
                    await gruppeBeenden(treiber, frist);
                    await beenden(xvfb);
                    process.off("exit", notaus);
                }
            },
        };
    } catch (fehler) {
        if (treiber) {
            await gruppeBeenden(treiber, frist);
        }
        await beenden(xvfb);
        process.off("exit", notaus);
        throw fehler;
    }
}
