// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

// For an engine that can run nothing before the page's own script: a copy
// of the page with a watch in front, which notes every breach of the
// content security policy, also one that no request shows. The policy
// allows the watch by its hash and nothing else more.

import { createHash } from "node:crypto";

export const wache = `window.__lesoplanVerstoesse = [];
document.addEventListener("securitypolicyviolation", (ereignis) => {
    window.__lesoplanVerstoesse.push(ereignis.violatedDirective + ": " + ereignis.blockedURI);
});`;

export const wachenHash = `'sha256-${createHash("sha256").update(wache, "utf8").digest("base64")}'`;

// The policy with the watch allowed.
export function mitWache(richtlinie) {
    if (!/(^|;\s*)script-src /.test(richtlinie)) {
        throw new Error(`Die Richtlinie nennt kein script-src: ${richtlinie}`);
    }
    return richtlinie.replace(/(^|;\s*)script-src /, (treffer) => `${treffer}${wachenHash} `);
}

export function bewachen(html) {
    const meta = /(<meta http-equiv="Content-Security-Policy" content=")([^"]*)(">)/;
    if (!meta.test(html) || !html.includes("<head>")) {
        throw new Error("Die Seite hat keine Sicherheitsrichtlinie im Kopf");
    }
    return html
        .replace(meta, (_, vor, richtlinie, nach) => `${vor}${mitWache(richtlinie)}${nach}`)
        .replace("<head>", () => `<head>\n<script>${wache}</script>`);
}
