// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Ausgabe.h"

#include <cstring>

#include "Cp1252.h"
#include "Standardkanaele.h"

// The room is left unwritten: only what the converter writes is ever sent.
Ausgabe::Ausgabe(bool zeilenweise, int datei) : puffer_(new char[Kapazitaet]), datei_(datei), zeilenweise_(zeilenweise)
{
}

void Ausgabe::zeile(std::string_view cp1252)
{
    umcodiert_.clear();
    lesoplan::cp1252::nachUtf8Anhaengen(cp1252, umcodiert_);
    utf8Zeile(umcodiert_);
}

void Ausgabe::utf8Zeile(std::string_view text)
{
    anhaengen(text);
    anhaengen("\n");
    if (stand_ >= Puffergroesse) {
        leeren();
    }
}

void Ausgabe::anhaengen(std::string_view utf8)
{
    if (Kapazitaet - stand_ < utf8.size()) {
        leeren();
    }
    if (Kapazitaet - stand_ < utf8.size()) {
        // Longer than the whole buffer: it goes out as it is.
        if (fehler_ == 0) {
            fehler_ = lesoplan::allesSchreiben(datei_, utf8);
        }
        return;
    }
    std::memcpy(puffer_.get() + stand_, utf8.data(), utf8.size());
    stand_ += utf8.size();
}

int Ausgabe::leeren()
{
    if (fehler_ == 0 && stand_ > 0) {
        fehler_ = lesoplan::allesSchreiben(datei_, {puffer_.get(), stand_});
    }
    stand_ = 0;
    return fehler_;
}
