// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The standard-input line reader hands on every line exactly once, in its
// order, cut to the bytes wanted and marked when it had more, however the
// input is split into the blocks that read(2) returns. The first byte
// chooses how many bytes of a line are wanted, the second how long the
// blocks are; the rest is the input.

#include <fcntl.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "Ausgabe.h"
#include "Pruefen.h"
#include "Zeilenleser.h"

namespace {

using Zeilen = std::vector<std::pair<std::string, bool>>;

// What the lines are: split at each line feed, a last line without one
// included.
Zeilen erwartet(std::string_view text, std::size_t gebrauchte)
{
    Zeilen zeilen;
    while (!text.empty()) {
        const std::size_t umbruch = text.find('\n');
        const std::string_view zeile = text.substr(0, umbruch);
        zeilen.emplace_back(std::string(zeile.substr(0, gebrauchte)), zeile.size() > gebrauchte);
        text.remove_prefix(umbruch == std::string_view::npos ? text.size() : umbruch + 1);
    }
    return zeilen;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    if (groesse < 2) {
        return 0;
    }
    const std::size_t gebrauchte = 1 + daten[0] % 64;
    const std::size_t blockgroesse = 1 + daten[1] % 32;
    const std::string_view text = fuzz::alsText(daten + 2, groesse - 2);

    // Nothing is written: the output only tells the reader whether it failed.
    static const int nichts = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    const Ausgabe ausgabe(false, nichts);
    Zeilen gelesen;
    auto verarbeiten = [&gelesen](std::string_view zeile, bool mehr) {
        gelesen.emplace_back(std::string(zeile), mehr);
    };
    auto ganz = KeineGanzenZeilen;
    detail::OffeneZeile offen;
    // Each block as read(2) leaves it, with the bytes after it that the
    // reader may look at.
    std::vector<char> block(blockgroesse + Zeilenvorlauf);
    for (std::size_t anfang = 0; anfang < text.size(); anfang += blockgroesse) {
        const std::string_view stueck = text.substr(anfang, blockgroesse);
        std::memcpy(block.data(), stueck.data(), stueck.size());
        detail::blockLesen(std::string_view(block.data(), stueck.size()), block.data() + stueck.size(), gebrauchte,
                           ausgabe, offen, verarbeiten, ganz);
    }
    if (offen.offen) {
        verarbeiten(std::string_view(offen.zeile), offen.zuLang);
    }

    PRUEFEN(gelesen == erwartet(text, gebrauchte));
    for (const auto& [zeile, mehr] : gelesen) {
        PRUEFEN(zeile.size() <= gebrauchte);
        PRUEFEN(zeile.find('\n') == std::string::npos);
    }
    return 0;
}
