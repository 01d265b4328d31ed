#include "ZahlInWorte.h"

#include "Worttabellen.h"
#include "Ziffern.h"

namespace lesoplan {

namespace {
constexpr KurzText Hundert = "hundert"_kt;
constexpr KurzText Ein = "ein"_kt;
constexpr KurzText Und = "und"_kt;
constexpr KurzText Eine = "eine"_kt;
constexpr KurzText Null = "null"_kt;
constexpr KurzText UngueltigeZahl = "ungültige Zahl"_kt;
constexpr KurzText ZuGrosseZahl = "zu große Zahl"_kt;

constexpr std::size_t HoechsteZiffernzahl = 60;
} // namespace

KurzText Hunderter(std::int16_t n, bool& worteGebildet)
{
    worteGebildet = true;
    KurzText s;
    if (n < 0 || n > 999) {
        return s;
    }
    const auto wert = static_cast<std::size_t>(n);
    if (wert >= 100 && wert <= 199) {
        s += Ein;
        s += Hundert;
    } else if (wert >= 200) {
        s += Einer[wert / 100];
        s += Hundert;
    }
    const std::size_t r = wert % 100;
    if (r < 20) {
        s += Einer[r];
    } else {
        const std::size_t u = r % 10;
        if (u == 1) {
            s += Ein;
        } else if (u >= 2) {
            s += Einer[u];
        }
        if (u != 0) {
            s += Und;
        }
        s += Zehner[r / 10];
    }
    return s;
}

void Zeilensammler::ZeileAnhaengen(const KurzText& stueck)
{
    if (stueck == Zeilenende) {
        ausgabe_.Anhaengen(zeile_);
        zeile_.leeren();
    } else if (zeile_.laenge() + stueck.laenge() >= KurzText::Kapazitaet) {
        ausgabe_.Anhaengen(zeile_);
        zeile_ = stueck;
    } else {
        zeile_ += stueck;
    }
}

void ZahlInWorte(const KurzText& text, Zeilenliste& ausgabe, bool& worteGebildet)
{
    Zeilensammler sammler(ausgabe);
    const KurzText ziffern = NurZiffern(text);

    if (ziffern.leer()) {
        sammler.ZeileAnhaengen(UngueltigeZahl);
    } else if (ziffern.laenge() > HoechsteZiffernzahl) {
        sammler.ZeileAnhaengen(ZuGrosseZahl);
    } else if (ziffern == KurzText{"0"}) {
        sammler.ZeileAnhaengen(Null);
    } else {
        KurzText aufgefuellt;
        for (std::size_t n = ziffern.laenge(); n % 3 != 0; ++n) {
            aufgefuellt.anhaengen('0');
        }
        aufgefuellt += ziffern;

        const std::string_view rest = aufgefuellt.ansicht();
        for (std::size_t anfang = 0; anfang < rest.size(); anfang += 3) {
            const std::int16_t g = GruppenWert(rest.substr(anfang, 3));
            const std::size_t d = (rest.size() - anfang - 1) / 3;

            if (g == 1 && d > 0) {
                sammler.ZeileAnhaengen(d == 1 ? Ein : Eine);
            } else if (g >= 2 || d == 0) {
                // The last group passes through Hunderter even when it is
                // zero: its words are empty, but the flag is set.
                sammler.ZeileAnhaengen(Hunderter(g, worteGebildet));
            }

            if (g == 1) {
                sammler.ZeileAnhaengen(StufeEinzahl[d]);
            } else if (g >= 2) {
                sammler.ZeileAnhaengen(StufeMehrzahl[d]);
            }
        }
    }
    sammler.ZeileAnhaengen(Zeilenende);
}

} // namespace lesoplan
