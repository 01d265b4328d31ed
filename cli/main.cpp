// lesoplan-worte: German number words and tasks on the command line.

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Cp1252.h"
#include "KurzText.h"
#include "ZahlInWorte.h"
#include "Zeilenliste.h"
#include "Zufallsgenerator.h"
#include "ZufallsZahl.h"

namespace {

using lesoplan::KurzText;

constexpr int ExitFehler = 1;
constexpr int ExitAufruf = 2;

constexpr std::string_view Hilfetext =
    "Aufruf: lesoplan-worte [--] [TEXT …]\n"
    "        lesoplan-worte --aufgaben N [--seed S]\n"
    "\n"
    "Schreibt Zahlen in deutschen Zahlwörtern, wie das Spiel Lesoplan sie zeigt.\n"
    "\n"
    "  TEXT …         jeden TEXT in Wörtern ausgeben; nur seine Ziffern zählen.\n"
    "                 Ohne TEXT wird jede Zeile der Standardeingabe umgewandelt.\n"
    "  --aufgaben N   N zufällige Aufgaben ausgeben, nur Ziffern, eine je Zeile\n"
    "  --seed S       Startwert des Zufalls, 0 bis 4294967295 (sonst die Uhrzeit);\n"
    "                 derselbe Startwert gibt dieselben Aufgaben\n"
    "  --             beendet die Optionen, für Texte, die mit - beginnen\n"
    "  --help         diese Hilfe\n";

struct Auftrag {
    bool hilfe = false;
    std::optional<std::uint64_t> aufgaben;
    std::optional<std::uint32_t> keim;
    std::vector<std::string_view> texte;
};

struct Aufruffehler {
    std::string meldung;
};

template <typename Zahl>
std::optional<Zahl> alsZahl(std::string_view text)
{
    Zahl wert{};
    const auto* ende = text.data() + text.size();
    const auto [stelle, fehler] = std::from_chars(text.data(), ende, wert);
    if (text.empty() || fehler != std::errc{} || stelle != ende) {
        return std::nullopt;
    }
    return wert;
}

// Reads "--name WERT" and "--name=WERT"; advances i past what it used.
std::optional<std::string_view> optionswert(std::string_view argument, std::string_view name,
                                            const std::vector<std::string_view>& argumente, std::size_t& i)
{
    if (argument == name) {
        if (i + 1 >= argumente.size()) {
            throw Aufruffehler{std::string(name) + " braucht einen Wert"};
        }
        return argumente[++i];
    }
    if (argument.size() > name.size() && argument.starts_with(name) && argument[name.size()] == '=') {
        return argument.substr(name.size() + 1);
    }
    return std::nullopt;
}

Auftrag auftragLesen(const std::vector<std::string_view>& argumente)
{
    Auftrag auftrag;
    bool optionenZuEnde = false;
    for (std::size_t i = 0; i < argumente.size(); ++i) {
        const std::string_view argument = argumente[i];
        if (optionenZuEnde || !argument.starts_with('-')) {
            auftrag.texte.push_back(argument);
        } else if (argument == "--") {
            optionenZuEnde = true;
        } else if (argument == "--help" || argument == "-h") {
            auftrag.hilfe = true;
        } else if (const auto n = optionswert(argument, "--aufgaben", argumente, i)) {
            auftrag.aufgaben = alsZahl<std::uint64_t>(*n);
            if (!auftrag.aufgaben) {
                throw Aufruffehler{"ungültige Anzahl für --aufgaben: «" + std::string(*n) +
                                   "» (erwartet eine ganze Zahl ab 0)"};
            }
        } else if (const auto s = optionswert(argument, "--seed", argumente, i)) {
            auftrag.keim = alsZahl<std::uint32_t>(*s);
            if (!auftrag.keim) {
                throw Aufruffehler{"ungültiger Startwert für --seed: «" + std::string(*s) +
                                   "» (erwartet 0 bis 4294967295)"};
            }
        } else {
            throw Aufruffehler{"unbekannte Option «" + std::string(argument) + "»"};
        }
    }
    if (auftrag.hilfe) {
        return auftrag;
    }
    if (auftrag.keim && !auftrag.aufgaben) {
        throw Aufruffehler{"--seed gilt nur zusammen mit --aufgaben"};
    }
    if (auftrag.aufgaben && !auftrag.texte.empty()) {
        throw Aufruffehler{"--aufgaben nimmt keine Texte"};
    }
    return auftrag;
}

// Buffers standard output; remembers whether any write failed.
class Ausgabe {
public:
    Ausgabe() { puffer_.reserve(Puffergroesse + 1024); }
    Ausgabe(const Ausgabe&) = delete;
    Ausgabe& operator=(const Ausgabe&) = delete;
    ~Ausgabe() { leeren(); }

    void zeile(const KurzText& text)
    {
        lesoplan::cp1252::nachUtf8Anhaengen(text.ansicht(), puffer_);
        puffer_.push_back('\n');
        if (puffer_.size() >= Puffergroesse) {
            leeren();
        }
    }

    bool leeren()
    {
        if (!puffer_.empty() && std::fwrite(puffer_.data(), 1, puffer_.size(), stdout) != puffer_.size()) {
            fehler_ = true;
        }
        puffer_.clear();
        if (std::fflush(stdout) != 0) {
            fehler_ = true;
        }
        return !fehler_;
    }

private:
    static constexpr std::size_t Puffergroesse = std::size_t{64} * 1024;
    std::string puffer_;
    bool fehler_ = false;
};

class Umwandler {
public:
    explicit Umwandler(Ausgabe& ausgabe) : ausgabe_(ausgabe) {}

    void umwandeln(const KurzText& text)
    {
        zeilen_.leeren();
        bool worteGebildet = false;
        lesoplan::ZahlInWorte(text, zeilen_, worteGebildet);
        for (const KurzText& zeile : zeilen_.zeilen()) {
            ausgabe_.zeile(zeile);
        }
    }

private:
    Ausgabe& ausgabe_;
    lesoplan::GesammelteZeilen zeilen_;
};

// Every line of standard input, of any length and any bytes. Only its first
// 255 characters matter, and no character takes more than four bytes of
// UTF-8, so the rest of a long line is skipped unread into memory.
void standardeingabeUmwandeln(Umwandler& umwandler)
{
    constexpr std::size_t Gebrauchte = KurzText::Kapazitaet * 4;
    std::string zeile;
    zeile.reserve(Gebrauchte);
    bool offeneZeile = false;
    std::vector<char> block(std::size_t{64} * 1024);
    std::size_t gelesen = 0;
    while ((gelesen = std::fread(block.data(), 1, block.size(), stdin)) > 0) {
        std::string_view rest(block.data(), gelesen);
        while (!rest.empty()) {
            const std::size_t umbruch = rest.find('\n');
            const std::string_view stueck = rest.substr(0, umbruch);
            zeile.append(stueck.substr(0, Gebrauchte - std::min(zeile.size(), Gebrauchte)));
            if (umbruch == std::string_view::npos) {
                offeneZeile = true;
                break;
            }
            umwandler.umwandeln(KurzText::ausUtf8(zeile));
            zeile.clear();
            offeneZeile = false;
            rest.remove_prefix(umbruch + 1);
        }
    }
    if (offeneZeile) {
        umwandler.umwandeln(KurzText::ausUtf8(zeile));
    }
}

void aufgabenAusgeben(std::uint64_t anzahl, std::optional<std::uint32_t> keim, Ausgabe& ausgabe)
{
    lesoplan::Zufallsgenerator zufall;
    if (keim) {
        zufall.saeen(*keim);
    } else {
        zufall.Randomize();
    }
    bool worteGebildet = false;
    for (std::uint64_t i = 0; i < anzahl; ++i) {
        ausgabe.zeile(lesoplan::ZufallsZahl(zufall, lesoplan::KeineEreignisse, worteGebildet));
    }
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string_view> argumente(argv + 1, argv + argc);
    Auftrag auftrag;
    try {
        auftrag = auftragLesen(argumente);
    } catch (const Aufruffehler& fehler) {
        std::fprintf(stderr, "lesoplan-worte: %s\nMehr mit: lesoplan-worte --help\n", fehler.meldung.c_str());
        return ExitAufruf;
    }
    if (auftrag.hilfe) {
        std::fwrite(Hilfetext.data(), 1, Hilfetext.size(), stdout);
        return 0;
    }

    Ausgabe ausgabe;
    if (auftrag.aufgaben) {
        aufgabenAusgeben(*auftrag.aufgaben, auftrag.keim, ausgabe);
    } else {
        Umwandler umwandler(ausgabe);
        if (auftrag.texte.empty()) {
            standardeingabeUmwandeln(umwandler);
        } else {
            for (const std::string_view text : auftrag.texte) {
                umwandler.umwandeln(KurzText::ausUtf8(text));
            }
        }
    }
    if (!ausgabe.leeren()) {
        std::fprintf(stderr, "lesoplan-worte: Schreiben auf die Standardausgabe misslungen\n");
        return ExitFehler;
    }
    return 0;
}
