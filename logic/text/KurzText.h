// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

#include "Cp1252.h"

namespace lesoplan {

// A text of at most 255 Windows-1252 characters, one byte each, stored in
// place. Everything that would grow past the capacity keeps the first 255
// characters, so no operation on it can fail or allocate.
class KurzText {
public:
    static constexpr std::size_t Kapazitaet = 255;

    // The characters past the length are never read, so they stay
    // unwritten at run time; constant evaluation wants every byte set.
    constexpr KurzText()
    {
        if (std::is_constant_evaluated()) {
            zeichen_.fill('\0');
        }
    }

    // Takes Windows-1252 bytes as they are.
    constexpr explicit KurzText(std::string_view cp1252) : KurzText() { anhaengen(cp1252); }

    // Decodes UTF-8; invalid bytes and characters that Windows-1252 cannot
    // hold each become one '?'.
    static constexpr KurzText ausUtf8(std::string_view utf8)
    {
        KurzText text;
        cp1252::ausUtf8(utf8, [&text](char zeichen) { return text.anhaengen(zeichen); });
        return text;
    }

    [[nodiscard]] std::string alsUtf8() const { return cp1252::nachUtf8(ansicht()); }

    [[nodiscard]] constexpr std::size_t laenge() const { return laenge_; }
    [[nodiscard]] constexpr bool leer() const { return laenge_ == 0; }
    [[nodiscard]] constexpr std::string_view ansicht() const { return {zeichen_.data(), laenge_}; }

    // Positions count from 0 here; callers stay within laenge().
    [[nodiscard]] constexpr char operator[](std::size_t position) const { return zeichen_[position]; }
    constexpr void setzen(std::size_t position, char zeichen) { zeichen_[position] = zeichen; }

    constexpr void leeren() { laenge_ = 0; }
    // Keeps the first characters; the new length is at most the old one.
    constexpr void kuerzen(std::size_t neueLaenge)
    {
        if (neueLaenge < laenge_) {
            laenge_ = static_cast<std::uint8_t>(neueLaenge);
        }
    }

    // Returns false once the capacity is reached and the character is dropped.
    constexpr bool anhaengen(char zeichen)
    {
        if (laenge_ == Kapazitaet) {
            return false;
        }
        zeichen_[laenge_++] = zeichen;
        return true;
    }

    constexpr void anhaengen(std::string_view cp1252)
    {
        const std::size_t frei = Kapazitaet - laenge_;
        const std::size_t anzahl = cp1252.size() < frei ? cp1252.size() : frei;
        if (std::is_constant_evaluated()) {
            for (std::size_t i = 0; i < anzahl; ++i) {
                zeichen_[laenge_ + i] = cp1252[i];
            }
        } else if (anzahl > 0) {
            std::memcpy(zeichen_.data() + laenge_, cp1252.data(), anzahl);
        }
        laenge_ = static_cast<std::uint8_t>(laenge_ + anzahl);
    }

    // Bytes that may always be read from the start of a piece that comes from
    // one of the program's own tables.
    static constexpr std::size_t Polster = 32;

    constexpr KurzText& operator+=(const KurzText& rest)
    {
        anhaengen(rest.ansicht());
        return *this;
    }

    friend constexpr bool operator==(const KurzText& a, const KurzText& b) { return a.ansicht() == b.ansicht(); }

private:
    std::array<char, Kapazitaet> zeichen_;
    std::uint8_t laenge_ = 0;
};

// Word tables and fixed texts are written in UTF-8 in the source and turned
// into Windows-1252 at compile time.
namespace literale {
consteval KurzText operator""_kt(const char* utf8, std::size_t laenge)
{
    return KurzText::ausUtf8({utf8, laenge});
}
} // namespace literale

} // namespace lesoplan
