// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "Ausgabe.h"
#include "Standardkanaele.h"

// Bytes that may always be read from the start of a line in the block,
// past the end of what was read if need be.
inline constexpr std::size_t Zeilenvorlauf = 16;

// A reader that takes no line whole by itself.
inline constexpr auto KeineGanzenZeilen = [](const char*, const char*) -> std::size_t { return 0; };

// Every line of standard input, of any length and any bytes, handed on with
// its first `gebrauchte` bytes and whether it had more; the rest of a long
// line is skipped unread into memory. Reads with kanalLesen, which returns
// what a terminal or a pipe partner has sent so far, where fread would wait
// for a whole block. Returns 0 or the errno value of a failed read; stops
// when the output fails.
//
// A line that begins in the block is first offered where it lies to
// `ganz(anfang, ende)`, with Zeilenvorlauf bytes readable from `anfang` and
// the block's data ending at `ende`; it returns how many bytes it took, the
// line's end included, or 0 to have it handed on as usual.
namespace detail {

// The line that is being read, across blocks.
struct OffeneZeile {
    std::string zeile;
    bool zuLang = false;
    bool offen = false;
};

// The lines that a block holds, the rest of the open one first.
template <typename Verarbeiten, typename Ganz>
void blockLesen(std::string_view rest, const char* ende, std::size_t gebrauchte, const Ausgabe& ausgabe,
                OffeneZeile& offen, Verarbeiten& verarbeiten, Ganz& ganz)
{
    while (!rest.empty() && !ausgabe.fehlgeschlagen()) {
        if (!offen.offen) {
            if (const std::size_t genommen = ganz(rest.data(), ende); genommen > 0) {
                rest.remove_prefix(genommen);
                continue;
            }
        }
        const std::size_t umbruch = rest.find('\n');
        const std::string_view stueck = rest.substr(0, umbruch);
        if (!offen.offen && umbruch != std::string_view::npos) {
            // A whole line in the block is handed on where it lies.
            verarbeiten(stueck.substr(0, gebrauchte), stueck.size() > gebrauchte);
            rest.remove_prefix(umbruch + 1);
            continue;
        }
        offen.zuLang = offen.zuLang || offen.zeile.size() + stueck.size() > gebrauchte;
        offen.zeile.append(stueck.substr(0, gebrauchte - std::min(offen.zeile.size(), gebrauchte)));
        if (umbruch == std::string_view::npos) {
            offen.offen = true;
            return;
        }
        verarbeiten(std::string_view(offen.zeile), offen.zuLang);
        offen.zeile.clear();
        offen.zuLang = false;
        offen.offen = false;
        rest.remove_prefix(umbruch + 1);
    }
}

} // namespace detail

template <typename Verarbeiten, typename Ganz>
int zeilenLesen(std::size_t gebrauchte, const Ausgabe& ausgabe, Verarbeiten&& verarbeiten, Ganz&& ganz)
{
    detail::OffeneZeile offen;
    offen.zeile.reserve(gebrauchte);
    constexpr std::size_t Blockgroesse = std::size_t{64} * 1024;
    std::vector<char> block(Blockgroesse + Zeilenvorlauf);
    while (!ausgabe.fehlgeschlagen()) {
        int fehler = 0;
        const std::size_t gelesen = lesoplan::kanalLesen(lesoplan::Standardeingabe, block.data(), Blockgroesse, fehler);
        if (fehler != 0) {
            return fehler;
        }
        if (gelesen == 0) {
            break;
        }
        detail::blockLesen(std::string_view(block.data(), gelesen), block.data() + gelesen, gebrauchte, ausgabe, offen,
                           verarbeiten, ganz);
    }
    if (offen.offen && !ausgabe.fehlgeschlagen()) {
        verarbeiten(std::string_view(offen.zeile), offen.zuLang);
    }
    return 0;
}

template <typename Verarbeiten>
int zeilenLesen(std::size_t gebrauchte, const Ausgabe& ausgabe, Verarbeiten&& verarbeiten)
{
    return zeilenLesen(gebrauchte, ausgabe, std::forward<Verarbeiten>(verarbeiten), KeineGanzenZeilen);
}
