// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ZahlInWorte.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "HunderterTabelle.h"
#include "Worttabellen.h"
#include "Ziffern.h"

namespace lesoplan {

namespace {
constexpr KurzText Ein = "ein"_kt;
constexpr KurzText Eine = "eine"_kt;
constexpr KurzText Null = "null"_kt;
constexpr KurzText UngueltigeZahl = "ungültige Zahl"_kt;
constexpr KurzText ZuGrosseZahl = "zu große Zahl"_kt;

constexpr std::size_t HoechsteZiffernzahl = 60;
} // namespace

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

// Up to 18 digits the words always fit one line (at most 228 characters), so
// they go straight into a buffer that ends as that one line.
constexpr std::size_t EinzeiligBis = 18;

class Einzeiler {
public:
    void TabellenstueckAnhaengen(std::string_view stueck) { zeile_.gepolstertAnhaengen(stueck); }

    [[nodiscard]] const KurzText& zeile() const { return zeile_; }

private:
    KurzText zeile_;
};

// The groups of three digits, from the left, each with its words and its
// power word; `ziffern` holds a multiple of three digits.
template <typename Ziel>
void GruppenSchreiben(std::string_view ziffern, Ziel& ziel, bool& worteGebildet)
{
    for (std::size_t anfang = 0; anfang < ziffern.size(); anfang += 3) {
        const std::int16_t g = GruppenWert(ziffern.substr(anfang, 3));
        const std::size_t d = (ziffern.size() - anfang - 1) / 3;

        if (g == 1 && d > 0) {
            ziel.TabellenstueckAnhaengen((d == 1 ? Ein : Eine).ansicht());
        } else if (g >= 2 || d == 0) {
            // The last group passes through Hunderter even when it is
            // zero: its words are empty, but the flag is set.
            worteGebildet = true;
            ziel.TabellenstueckAnhaengen(detail::Hunderte[static_cast<std::size_t>(g)]);
        }

        if (g == 1) {
            ziel.TabellenstueckAnhaengen(StufeEinzahl[d].ansicht());
        } else if (g >= 2) {
            ziel.TabellenstueckAnhaengen(StufeMehrzahl[d].ansicht());
        }
    }
}

} // namespace

void ZahlInWorte(const KurzText& text, Zeilenliste& ausgabe, bool& worteGebildet)
{
    const KurzText ziffern = NurZiffern(text);
    if (!ziffern.leer() && ziffern.laenge() <= HoechsteZiffernzahl && ziffern != KurzText{"0"}) {
        // Zeros in front up to a multiple of three digits.
        std::array<char, HoechsteZiffernzahl + 2> aufgefuellt{'0', '0'};
        const std::size_t vorne = (3 - ziffern.laenge() % 3) % 3;
        std::copy_n(ziffern.ansicht().data(), ziffern.laenge(),
                    aufgefuellt.begin() + static_cast<std::ptrdiff_t>(vorne));
        const std::string_view gruppen(aufgefuellt.data(), vorne + ziffern.laenge());
        if (ziffern.laenge() <= EinzeiligBis) {
            Einzeiler zeile;
            GruppenSchreiben(gruppen, zeile, worteGebildet);
            ausgabe.Anhaengen(zeile.zeile());
            return;
        }
        Zeilensammler sammler(ausgabe);
        GruppenSchreiben(gruppen, sammler, worteGebildet);
        sammler.ZeileAnhaengen(Zeilenende);
        return;
    }

    Zeilensammler sammler(ausgabe);
    if (ziffern.leer()) {
        sammler.ZeileAnhaengen(UngueltigeZahl);
    } else if (ziffern.laenge() > HoechsteZiffernzahl) {
        sammler.ZeileAnhaengen(ZuGrosseZahl);
    } else {
        sammler.ZeileAnhaengen(Null);
    }
    sammler.ZeileAnhaengen(Zeilenende);
}

} // namespace lesoplan
