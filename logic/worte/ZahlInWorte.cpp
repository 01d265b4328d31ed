// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ZahlInWorte.h"

#include <array>
#include <string_view>

#include "WorteSchreiben.h"
#include "Zeilensenke.h"

namespace lesoplan {

namespace {

// The line list as a sink: each line is written into one buffer and handed
// over as a short text when it ends.
class ListenSenke {
public:
    explicit ListenSenke(Zeilenliste& ausgabe) : ausgabe_(ausgabe) {}

    char* zeileBeginnen() { return puffer_.data(); }
    void zeileBeenden(const char* ende)
    {
        ausgabe_.anhaengen(KurzText{std::string_view(puffer_.data(), static_cast<std::size_t>(ende - puffer_.data()))});
    }

private:
    Zeilenliste& ausgabe_;
    std::array<char, Zeilenraum> puffer_; // left unset: each line is written before it is sent
};

} // namespace

void ZahlInWorte(const KurzText& text, Zeilenliste& ausgabe)
{
    ListenSenke senke(ausgabe);
    WorteSchreiben(text, senke);
}

} // namespace lesoplan
