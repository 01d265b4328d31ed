// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the voice is given to say a number: written for the ear, not for the
// page. espeak-ng, the voice behind speech-dispatcher, takes a long German
// compound apart by its own rules and gets numbers wrong that way: it reads
// «zwölftausenddreihundertfünf» as «…tausen-drei…», drops the «h» of
// «achthundert» and says «Milliarde» with the stress on «Mil». So the pieces
// of a number word are joined by hyphens, which the engine keeps in one word
// but reads piece by piece, and the power words are spelled as they sound.
// Each group of a thousand is said on its own, so that it can be paused
// after.

#include <string>
#include <vector>

#include "Einstellungen.h"
#include "KurzText.h"

namespace lesoplan {

// The groups of the text's digits (up to 60) in UTF-8, the highest first,
// each with its power word: «zwölf Millionen», «drei-hundert-fünf». Groups
// of value zero are left out. Texts without digits, with too many and zero
// give one group with the words the game shows for them.
//
// The power words above a billion follow the spelling (10^36 is «Hexillion»
// in the game's, «Sextillion» in the Duden's), and so does the count in
// front of a power word that ends in one: «ein-hundert-eins-tausend» in the
// game's, «ein-hundert-ein-tausend» in the Duden's; what a pupil is shown
// is what he hears.
[[nodiscard]] std::vector<std::string> sprechgruppen(const KurzText& text, Wortschreibung schreibweise,
                                                     Sprechweise sprechweise);

// All groups, joined by commas: espeak-ng pauses briefly at each.
[[nodiscard]] std::string sprechtext(const KurzText& text, Wortschreibung schreibweise, Sprechweise sprechweise);

} // namespace lesoplan
