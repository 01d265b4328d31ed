// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A small web server for the built page, on the loopback only. As a
// browser's proxy it also notes every request meant for another origin,
// answering none of them, so that a test sees what the page tried.
//   node web/dienst.mjs [ORDNER] [PORT]   serves until Ctrl+C

import { createServer } from "node:http";
import { readFile } from "node:fs/promises";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { bewachen, mitWache } from "./pruefen/wache.mjs";

const arten = {
    ".html": "text/html; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".webmanifest": "application/manifest+json",
    ".png": "image/png",
    ".svg": "image/svg+xml",
};

// The same policy the page carries, and more that only a header can say.
const sicherheit = {
    "Content-Security-Policy":
        "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'; img-src 'self'; " +
        "object-src 'none'; base-uri 'none'; form-action 'none'; frame-ancestors 'none'",
    "Referrer-Policy": "no-referrer",
    "X-Content-Type-Options": "nosniff",
    "Cache-Control": "no-cache",
};

// `mitWachen`: the pages with a watch in front (pruefen/wache.mjs), for a
// test in an engine that can run nothing before the page's own script.
export async function dienen(ordner, { port = 0, mitWachen = false } = {}) {
    const wurzel = path.resolve(ordner);
    const fremde = [];
    const server = createServer(async (anfrage, antwort) => {
        const eigen = `127.0.0.1:${server.address().port}`;
        // A proxy's request names its whole address.
        if (/^[a-z]+:\/\//i.test(anfrage.url ?? "")) {
            const ziel = new URL(anfrage.url);
            if (ziel.host !== eigen) {
                fremde.push(anfrage.url);
                antwort.writeHead(403).end();
                return;
            }
        }
        let datei = "";
        try {
            const pfad = new URL(anfrage.url ?? "/", `http://${eigen}`).pathname;
            datei = path.join(wurzel, decodeURIComponent(pfad === "/" ? "/index.html" : pfad));
        } catch {
            // no address a page asks for
        }
        const art = arten[path.extname(datei)];
        if (!datei.startsWith(wurzel + path.sep) || !art || (anfrage.method !== "GET" && anfrage.method !== "HEAD")) {
            antwort.writeHead(404).end();
            return;
        }
        try {
            let inhalt = await readFile(datei);
            const kopf = { "Content-Type": art, ...sicherheit };
            if (mitWachen && art.startsWith("text/html")) {
                inhalt = bewachen(inhalt.toString("utf8"));
                kopf["Content-Security-Policy"] = mitWache(kopf["Content-Security-Policy"]);
            }
            antwort.writeHead(200, kopf);
            antwort.end(anfrage.method === "HEAD" ? undefined : inhalt);
        } catch {
            antwort.writeHead(404).end();
        }
    });
    // https through the proxy: noted, never tunnelled.
    server.on("connect", (anfrage, verbindung) => {
        fremde.push(`https://${anfrage.url}`);
        verbindung.end("HTTP/1.1 403 Forbidden\r\n\r\n");
    });
    await new Promise((fertig, fehler) => {
        server.once("error", fehler);
        server.listen(port, "127.0.0.1", fertig);
    });
    const { port: gewaehlt } = server.address();
    return {
        url: `http://127.0.0.1:${gewaehlt}/`,
        port: gewaehlt,
        fremde,
        schliessen: () =>
            new Promise((fertig) => {
                server.closeAllConnections();
                server.close(() => fertig());
            }),
    };
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
    const ordner = process.argv[2] ?? path.join(path.dirname(fileURLToPath(import.meta.url)), "../build/web/seite");
    const dienst = await dienen(ordner, { port: Number(process.argv[3] ?? 8642) });
    console.log(`Lesoplan im Browser: ${dienst.url}  (beenden mit Strg+C)`);
    process.on("SIGINT", () => void dienst.schliessen().then(() => process.exit(0)));
}
