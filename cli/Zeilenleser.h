// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "Ausgabe.h"

// Bytes that may always be read from the start of a line in the block,
// past the end of what was read if need be.
inline constexpr std::size_t Zeilenvorlauf = 16;

// A reader that takes no line whole by itself.
inline constexpr auto KeineGanzenZeilen = [](const char*, const char*) -> std::size_t { return 0; };

// Every line of standard input, of any length and any bytes, handed on with
// its first `gebrauchte` bytes and whether it had more; the rest of a long
// line is skipped unread into memory. Reads with read(2), which returns what
// a terminal or a pipe partner has sent so far, where fread would wait for a
// whole block. Returns 0 or the errno value of a failed read; stops when the
// output fails.
//
// A line that begins in the block is first offered where it lies to
// `ganz(anfang, ende)`, with Zeilenvorlauf bytes readable from `anfang` and
// the block's data ending at `ende`; it returns how many bytes it took, the
// line's end included, or 0 to have it handed on as usual.
template <typename Verarbeiten, typename Ganz>
int zeilenLesen(std::size_t gebrauchte, const Ausgabe& ausgabe, Verarbeiten&& verarbeiten, Ganz&& ganz)
{
    std::string zeile;
    zeile.reserve(gebrauchte);
    bool zuLang = false;
    bool offeneZeile = false;
    constexpr std::size_t Blockgroesse = std::size_t{64} * 1024;
    std::vector<char> block(Blockgroesse + Zeilenvorlauf);
    while (!ausgabe.fehlgeschlagen()) {
        const ssize_t gelesen = ::read(STDIN_FILENO, block.data(), Blockgroesse);
        if (gelesen < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        if (gelesen == 0) {
            break;
        }
        const char* const ende = block.data() + gelesen;
        std::string_view rest(block.data(), static_cast<std::size_t>(gelesen));
        while (!rest.empty() && !ausgabe.fehlgeschlagen()) {
            if (!offeneZeile) {
                if (const std::size_t genommen = ganz(rest.data(), ende); genommen > 0) {
                    rest.remove_prefix(genommen);
                    continue;
                }
            }
            const std::size_t umbruch = rest.find('\n');
            const std::string_view stueck = rest.substr(0, umbruch);
            if (!offeneZeile && umbruch != std::string_view::npos) {
                // A whole line in the block is handed on where it lies.
                verarbeiten(stueck.substr(0, gebrauchte), stueck.size() > gebrauchte);
                rest.remove_prefix(umbruch + 1);
                continue;
            }
            zuLang = zuLang || zeile.size() + stueck.size() > gebrauchte;
            zeile.append(stueck.substr(0, gebrauchte - std::min(zeile.size(), gebrauchte)));
            if (umbruch == std::string_view::npos) {
                offeneZeile = true;
                break;
            }
            verarbeiten(std::string_view(zeile), zuLang);
            zeile.clear();
            zuLang = false;
            offeneZeile = false;
            rest.remove_prefix(umbruch + 1);
        }
    }
    if (offeneZeile && !ausgabe.fehlgeschlagen()) {
        verarbeiten(std::string_view(zeile), zuLang);
    }
    return 0;
}

template <typename Verarbeiten>
int zeilenLesen(std::size_t gebrauchte, const Ausgabe& ausgabe, Verarbeiten&& verarbeiten)
{
    return zeilenLesen(gebrauchte, ausgabe, std::forward<Verarbeiten>(verarbeiten), KeineGanzenZeilen);
}
