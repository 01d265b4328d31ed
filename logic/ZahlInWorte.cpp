// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ZahlInWorte.h"

#include <array>
#include <string_view>

#include "HunderterTabelle.h"
#include "WorteSchreiben.h"
#include "Zeilensenke.h"

namespace lesoplan {

KurzText Hunderter(std::int16_t n, bool& worteGebildet)
{
    worteGebildet = true;
    if (n < 0 || n > 999) {
        return {};
    }
    return KurzText{detail::Hunderte[static_cast<std::size_t>(n)]};
}

void Zeilensammler::ZeileAnhaengen(const KurzText& stueck)
{
    ZeileAnhaengen(stueck.ansicht());
}

void Zeilensammler::ZeileAnhaengen(std::string_view stueck)
{
    if (stueck == Zeilenende.ansicht()) {
        ausgabe_.Anhaengen(zeile_);
        zeile_.leeren();
    } else if (zeile_.laenge() + stueck.size() >= KurzText::Kapazitaet) {
        ausgabe_.Anhaengen(zeile_);
        zeile_.leeren();
        zeile_.anhaengen(stueck);
    } else {
        zeile_.anhaengen(stueck);
    }
}

void Zeilensammler::TabellenstueckAnhaengen(std::string_view stueck)
{
    if (zeile_.laenge() + stueck.size() >= KurzText::Kapazitaet) {
        ausgabe_.Anhaengen(zeile_);
        zeile_.leeren();
    }
    zeile_.gepolstertAnhaengen(stueck);
}

namespace {

// The line list as a sink: each line is written into one buffer and handed
// over as a short text when it ends.
class ListenSenke {
public:
    explicit ListenSenke(Zeilenliste& ausgabe) : ausgabe_(ausgabe) {}

    char* zeileBeginnen() { return puffer_.data(); }
    void zeileBeenden(const char* ende)
    {
        ausgabe_.Anhaengen(KurzText{std::string_view(puffer_.data(), static_cast<std::size_t>(ende - puffer_.data()))});
    }

private:
    Zeilenliste& ausgabe_;
    std::array<char, Zeilenraum> puffer_; // NOLINT(cppcoreguidelines-pro-type-member-init)
};

} // namespace

void ZahlInWorte(const KurzText& text, Zeilenliste& ausgabe, bool& worteGebildet)
{
    ListenSenke senke(ausgabe);
    WorteSchreiben(text, senke, worteGebildet);
}

} // namespace lesoplan
