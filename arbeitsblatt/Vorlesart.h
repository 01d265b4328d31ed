// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How the teacher reads a dictation aloud: as the game's voice is set to
// say the tasks, so that a dictation from the sheet and one from the game
// sound alike. Handed to the worksheet program as one word of its call.

#include <optional>
#include <string>
#include <string_view>

#include "Einstellungen.h"

namespace arbeitsblatt {

struct Vorlesart {
    lesoplan::Sprechweise weise = lesoplan::Sprechweise::Ueblich;
    lesoplan::Sprechtempo tempo = lesoplan::Sprechtempo::Normal;
    lesoplan::Diktat diktat = lesoplan::Diktat::Einmal;
    friend bool operator==(const Vorlesart&, const Vorlesart&) = default;
};

[[nodiscard]] inline Vorlesart vorlesartVon(const lesoplan::Einstellungen& einstellungen)
{
    return {einstellungen.sprechweise, einstellungen.sprechtempo, einstellungen.diktat};
}

// "-" for the voice's defaults, else what differs from them, joined by
// "+": "zehneins", "langsam" or "schnell", "zweimal".
[[nodiscard]] inline std::string alsText(const Vorlesart& art)
{
    std::string text;
    const auto dazu = [&text](std::string_view teil) {
        text += text.empty() ? "" : "+";
        text += teil;
    };
    if (art.weise == lesoplan::Sprechweise::Zehneins) {
        dazu("zehneins");
    }
    if (art.tempo == lesoplan::Sprechtempo::Langsam) {
        dazu("langsam");
    } else if (art.tempo == lesoplan::Sprechtempo::Schnell) {
        dazu("schnell");
    }
    if (art.diktat == lesoplan::Diktat::Zweimal) {
        dazu("zweimal");
    }
    return text.empty() ? "-" : text;
}

// The word alsText wrote, or nothing for any other.
[[nodiscard]] inline std::optional<Vorlesart> vorlesartLesen(std::string_view text)
{
    Vorlesart art;
    if (text == "-") {
        return art;
    }
    bool tempoGesetzt = false;
    while (true) {
        const std::size_t ende = text.find('+');
        const std::string_view teil = text.substr(0, ende);
        if (teil == "zehneins" && art.weise == lesoplan::Sprechweise::Ueblich) {
            art.weise = lesoplan::Sprechweise::Zehneins;
        } else if ((teil == "langsam" || teil == "schnell") && !tempoGesetzt) {
            tempoGesetzt = true;
            art.tempo = teil == "langsam" ? lesoplan::Sprechtempo::Langsam : lesoplan::Sprechtempo::Schnell;
        } else if (teil == "zweimal" && art.diktat == lesoplan::Diktat::Einmal) {
            art.diktat = lesoplan::Diktat::Zweimal;
        } else {
            return std::nullopt;
        }
        if (ende == std::string_view::npos) {
            return art;
        }
        text.remove_prefix(ende + 1);
    }
}

// What the key says above the numbers, in UTF-8; empty for the defaults,
// where the teacher reads as anyone would.
[[nodiscard]] inline std::string vorlesehinweis(const Vorlesart& art)
{
    std::string text;
    const auto dazu = [&text](std::string_view teil) {
        text += text.empty() ? "Vorlesen wie im Spiel eingestellt: " : ", ";
        text += teil;
    };
    if (art.weise == lesoplan::Sprechweise::Zehneins) {
        dazu("in Zehneins-Sprechweise (21 als «zwanzigeins»)");
    }
    if (art.tempo == lesoplan::Sprechtempo::Langsam) {
        dazu("langsam");
    } else if (art.tempo == lesoplan::Sprechtempo::Schnell) {
        dazu("schnell");
    }
    if (art.diktat == lesoplan::Diktat::Zweimal) {
        dazu("jede Zahl zweimal: erst ganz, dann Gruppe für Gruppe");
    }
    return text.empty() ? text : text + ".";
}

} // namespace arbeitsblatt
