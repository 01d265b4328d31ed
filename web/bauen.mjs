// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Bundles the page around the core built by Emscripten, twice:
//   AUSGABE/seite/         a folder for a web server
//   AUSGABE/lesoplan.html  one file with everything in it, for file://
// node web/bauen.mjs KERNORDNER AUSGABE

import { createHash } from "node:crypto";
import { copyFile, mkdir, readFile, writeFile } from "node:fs/promises";
import path from "node:path";
import { fileURLToPath } from "node:url";
import * as esbuild from "esbuild";

const [kernordner, ausgabe] = process.argv.slice(2);
if (!kernordner || !ausgabe) {
    console.error("Aufruf: node web/bauen.mjs KERNORDNER AUSGABE");
    process.exit(2);
}
const quellen = path.join(path.dirname(fileURLToPath(import.meta.url)), "seite");
const ordner = path.join(ausgabe, "seite");
await mkdir(ordner, { recursive: true });

const bündel = await esbuild.build({
    entryPoints: [path.join(quellen, "haupt.ts")],
    bundle: true,
    format: "esm",
    target: ["es2022", "safari15"],
    minify: true,
    write: false,
    alias: { "lesoplan-kern": path.resolve(kernordner, "lesoplan-kern.mjs") },
    logLevel: "warning",
});
const skript = bündel.outputFiles[0].text;
const html = await readFile(path.join(quellen, "index.html"), "utf8");
const stil = await readFile(path.join(quellen, "stil.css"), "utf8");
const wasm = await readFile(path.join(kernordner, "lesoplan-kern.wasm"));

await writeFile(path.join(ordner, "seite.js"), skript);
await writeFile(path.join(ordner, "index.html"), html);
await writeFile(path.join(ordner, "stil.css"), stil);
await copyFile(path.join(kernordner, "lesoplan-kern.wasm"), path.join(ordner, "lesoplan-kern.wasm"));

// The one file: style and script inline, each allowed by its hash alone,
// the WebAssembly as Base64 in a data block that is never run as script.
const hash = (text) => `'sha256-${createHash("sha256").update(text, "utf8").digest("base64")}'`;
const inlineSkript = skript.replaceAll("</script", "<\\/script");
const csp = [
    "default-src 'self'",
    `script-src ${hash(inlineSkript)} 'wasm-unsafe-eval'`,
    `style-src ${hash(stil)}`,
    "img-src 'self'",
    "object-src 'none'",
    "base-uri 'none'",
    "form-action 'none'",
].join("; ");
const ersetzt = (text, muster, ersatz) => {
    if (!muster.test(text)) {
        throw new Error(`index.html: ${muster} fehlt`);
    }
    return text.replace(muster, () => ersatz);
};
let einzeln = html;
einzeln = ersetzt(einzeln, /<meta http-equiv="Content-Security-Policy" content="[^"]*">/, `<meta http-equiv="Content-Security-Policy" content="${csp}">`);
einzeln = ersetzt(einzeln, /<link rel="stylesheet" href="stil.css">/, `<style>${stil}</style>`);
einzeln = ersetzt(
    einzeln,
    /<script type="module" src="seite.js"><\/script>/,
    `<script type="application/octet-stream" id="lesoplan-kern-wasm">${wasm.toString("base64")}</script>\n` +
        `<script type="module">${inlineSkript}</script>`,
);
await writeFile(path.join(ausgabe, "lesoplan.html"), einzeln);
