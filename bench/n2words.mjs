// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

// n2words' German cardinals timed the way lesoplan-gegen-icu times ours:
// 4096 uniformly drawn numbers of 12 and of 18 digits taken in turn, after
// a warm-up, nanoseconds per number.
// Started by tools/wandler_messen.sh with the path of n2words' German
// module, which it installs outside the sources.
import { pathToFileURL } from 'node:url'

const modul = process.argv[2]
const wiederholungen = Number(process.argv[3] ?? 1)
const { toCardinal } = await import(pathToFileURL(modul).href)

// A small fixed generator, so that every run spells the same numbers.
let zustand = 20261222n
function zufall (grenze) {
  zustand = (zustand * 6364136223846793005n + 1442695040888963407n) & 0xFFFFFFFFFFFFFFFFn
  return (zustand >> 11n) % grenze
}

function zahlen (stellen) {
  const kleinste = 10n ** BigInt(stellen - 1)
  const liste = []
  for (let i = 0; i < 4096; ++i) {
    const wert = kleinste + zufall(kleinste * 9n)
    // Within 2^53 n2words takes a Number, as a caller would pass it.
    liste.push(stellen <= 15 ? Number(wert) : wert)
  }
  return liste
}

function messen (liste, runden) {
  let laenge = 0
  const anfang = process.hrtime.bigint()
  for (let r = 0; r < runden; ++r) {
    for (let i = 0; i < liste.length; ++i) {
      laenge += toCardinal(liste[i]).length
    }
  }
  const dauer = Number(process.hrtime.bigint() - anfang)
  if (laenge === 0) throw new Error('keine Wörter')
  return dauer / (runden * liste.length)
}

// One line per number length and repetition: name, nanoseconds per number.
for (const stellen of [12, 18]) {
  const liste = zahlen(stellen)
  messen(liste, 50) // the JIT settles
  for (let w = 0; w < wiederholungen; ++w) {
    console.log(`N2words/${stellen},${messen(liste, 100).toFixed(1)}`)
  }
}
