// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

// lesoplan-worte: German number words and tasks on the command line.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "Arbeitsblattaufruf.h"
#include "Cp1252.h"
#include "KurzText.h"
#include "WorteInZahl.h"
#include "Zahlargument.h"
#include "ZahlInWorte.h"
#include "Zeilenliste.h"
#include "Ziffern.h"
#include "Zufallsgenerator.h"
#include "ZufallsZahl.h"

namespace {

using lesoplan::KurzText;

constexpr int ExitFehler = 1;
constexpr int ExitAufruf = 2;

constexpr std::string_view Hilfetext =
    "Aufruf: lesoplan-worte [--] [TEXT …]\n"
    "        lesoplan-worte --zahl [--] [WORTE …]\n"
    "        lesoplan-worte --aufgaben N [--seed S]\n"
    "        lesoplan-worte --arbeitsblatt [N] [--seed S] [--ausgabe DATEI.pdf]\n"
    "\n"
    "Schreibt Zahlen in deutschen Zahlwörtern, wie das Spiel Lesoplan sie zeigt.\n"
    "\n"
    "  TEXT …         jeden TEXT in Wörtern ausgeben; nur seine Ziffern zählen.\n"
    "                 Ohne TEXT wird jede Zeile der Standardeingabe umgewandelt.\n"
    "  --zahl         umgekehrt: jedes WORTE (ohne WORTE jede Zeile der\n"
    "                 Standardeingabe, bis 4096 Bytes) als Ziffern in Dreiergruppen\n"
    "                 ausgeben, sonst «kein Zahlwort: …» mit dem Grund;\n"
    "                 Hinweise zur Grammatik gehen auf die Standardfehlerausgabe\n"
    "  --aufgaben N   N zufällige Aufgaben ausgeben, nur Ziffern, eine je Zeile\n"
    "  --arbeitsblatt [N]\n"
    "                 ein A4-Arbeitsblatt mit N Aufgaben (1 bis 40, sonst 20) und\n"
    "                 den Lösungen als PDF, ohne --ausgabe auf die Standardausgabe\n"
    "  --ausgabe DATEI.pdf\n"
    "                 das Arbeitsblatt in diese Datei schreiben\n"
    "  --seed S       Startwert des Zufalls, 0 bis 4294967295 (sonst die Uhrzeit);\n"
    "                 derselbe Startwert gibt dieselben Aufgaben\n"
    "  --             beendet die Optionen, für Texte, die mit - beginnen\n"
    "  --help         diese Hilfe\n";

struct Auftrag {
    bool hilfe = false;
    bool zahl = false;
    std::optional<std::uint64_t> aufgaben;
    std::optional<std::size_t> arbeitsblatt;
    std::optional<std::string> ausgabe;
    std::optional<std::uint32_t> keim;
    std::vector<std::string_view> texte;
};

struct Aufruffehler {
    std::string meldung;
};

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

// "--arbeitsblatt", "--arbeitsblatt N" or "--arbeitsblatt=N"; advances i past
// a count it used.
std::size_t arbeitsblattAnzahl(std::string_view argument, const std::vector<std::string_view>& argumente,
                               std::size_t& i)
{
    std::optional<std::string_view> text;
    if (argument.size() > std::string_view("--arbeitsblatt").size()) {
        text = argument.substr(argument.find('=') + 1);
    } else if (i + 1 < argumente.size() && alsZahl<std::uint64_t>(argumente[i + 1])) {
        text = argumente[++i];
    }
    if (!text) {
        return arbeitsblatt::StandardAufgaben;
    }
    const auto anzahl = alsZahl<std::uint64_t>(*text);
    if (!anzahl || *anzahl < arbeitsblatt::WenigsteAufgaben || *anzahl > arbeitsblatt::MeisteAufgaben) {
        throw Aufruffehler{"ungültige Anzahl für --arbeitsblatt: «" + std::string(*text) + "» (erwartet 1 bis 40)"};
    }
    return static_cast<std::size_t>(*anzahl);
}

// Options that only make sense together, or not at all together.
void zusammenPruefen(const Auftrag& auftrag)
{
    if (auftrag.keim && !auftrag.aufgaben && !auftrag.arbeitsblatt) {
        throw Aufruffehler{"--seed gilt nur zusammen mit --aufgaben oder --arbeitsblatt"};
    }
    if (auftrag.ausgabe && !auftrag.arbeitsblatt) {
        throw Aufruffehler{"--ausgabe gilt nur zusammen mit --arbeitsblatt"};
    }
    if (auftrag.aufgaben && auftrag.arbeitsblatt) {
        throw Aufruffehler{"--aufgaben und --arbeitsblatt schließen einander aus"};
    }
    if (auftrag.zahl && (auftrag.aufgaben || auftrag.arbeitsblatt)) {
        throw Aufruffehler{std::string("--zahl und ") + (auftrag.aufgaben ? "--aufgaben" : "--arbeitsblatt") +
                           " schließen einander aus"};
    }
    if ((auftrag.aufgaben || auftrag.arbeitsblatt) && !auftrag.texte.empty()) {
        throw Aufruffehler{std::string(auftrag.aufgaben ? "--aufgaben" : "--arbeitsblatt") + " nimmt keine Texte"};
    }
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
        } else if (argument == "--zahl") {
            auftrag.zahl = true;
        } else if (const auto n = optionswert(argument, "--aufgaben", argumente, i)) {
            auftrag.aufgaben = alsZahl<std::uint64_t>(*n);
            if (!auftrag.aufgaben) {
                throw Aufruffehler{"ungültige Anzahl für --aufgaben: «" + std::string(*n) +
                                   "» (erwartet eine ganze Zahl ab 0)"};
            }
        } else if (argument == "--arbeitsblatt" || argument.starts_with("--arbeitsblatt=")) {
            auftrag.arbeitsblatt = arbeitsblattAnzahl(argument, argumente, i);
        } else if (const auto datei = optionswert(argument, "--ausgabe", argumente, i)) {
            auftrag.ausgabe = std::string(*datei);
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
    if (!auftrag.hilfe) {
        zusammenPruefen(auftrag);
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
        zeileBeenden();
    }

    void utf8Zeile(std::string_view text)
    {
        puffer_.append(text);
        zeileBeenden();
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
    void zeileBeenden()
    {
        puffer_.push_back('\n');
        if (puffer_.size() >= Puffergroesse) {
            leeren();
        }
    }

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

// The words of a number of up to 60 digits run to about 900 characters.
constexpr std::size_t LaengsteWortzeile = 4096;

// Number words to digits in groups of three, or the reason why not.
class Zahlleser {
public:
    Zahlleser(Ausgabe& ausgabe, const char* herkunft) : ausgabe_(ausgabe), herkunft_(herkunft) {}

    void lesen(std::string_view text, bool zuLang = false)
    {
        ++nummer_;
        if (zuLang) {
            ausgabe_.utf8Zeile("kein Zahlwort: die Zeile ist länger als " + std::to_string(LaengsteWortzeile) +
                               " Bytes");
            return;
        }
        const lesoplan::Zahlwortlesung lesung = lesoplan::WorteInZahl(text);
        if (!lesung.gelesen()) {
            ausgabe_.utf8Zeile("kein Zahlwort: " + lesoplan::Begruendung(*lesung.fehler));
            return;
        }
        ausgabe_.zeile(lesoplan::Gliedern(KurzText(lesung.ziffern), ' '));
        if (!lesung.hinweise.empty()) {
            // What went before stays before the hints, also in one stream.
            ausgabe_.leeren();
            for (const lesoplan::Grammatikhinweis& hinweis : lesung.hinweise) {
                std::fprintf(stderr, "lesoplan-worte: %s %zu: Hinweis: %s\n", herkunft_, nummer_,
                             lesoplan::Hinweistext(hinweis).c_str());
            }
        }
    }

private:
    Ausgabe& ausgabe_;
    const char* herkunft_;
    std::size_t nummer_ = 0;
};

// Every line of standard input, of any length and any bytes, handed on with
// its first `gebrauchte` bytes and whether it had more; the rest of a long
// line is skipped unread into memory.
template <typename Verarbeiten>
void zeilenLesen(std::size_t gebrauchte, Verarbeiten&& verarbeiten)
{
    std::string zeile;
    zeile.reserve(gebrauchte);
    bool zuLang = false;
    bool offeneZeile = false;
    std::vector<char> block(std::size_t{64} * 1024);
    std::size_t gelesen = 0;
    while ((gelesen = std::fread(block.data(), 1, block.size(), stdin)) > 0) {
        std::string_view rest(block.data(), gelesen);
        while (!rest.empty()) {
            const std::size_t umbruch = rest.find('\n');
            const std::string_view stueck = rest.substr(0, umbruch);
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
    if (offeneZeile) {
        verarbeiten(std::string_view(zeile), zuLang);
    }
}

// Only the first 255 characters of a line matter, and no character takes
// more than four bytes of UTF-8.
void standardeingabeUmwandeln(Umwandler& umwandler)
{
    zeilenLesen(KurzText::Kapazitaet * 4,
                [&umwandler](std::string_view zeile, bool) { umwandler.umwandeln(KurzText::ausUtf8(zeile)); });
}

void standardeingabeLesen(Ausgabe& ausgabe)
{
    Zahlleser leser(ausgabe, "Zeile");
    zeilenLesen(LaengsteWortzeile, [&leser](std::string_view zeile, bool zuLang) { leser.lesen(zeile, zuLang); });
}

void aufgabenAusgeben(std::uint64_t anzahl, std::optional<std::uint32_t> keim, Ausgabe& ausgabe)
{
    lesoplan::Zufallsgenerator zufall;
    zufall.saeen(keim);
    bool worteGebildet = false;
    for (std::uint64_t i = 0; i < anzahl; ++i) {
        ausgabe.zeile(lesoplan::ZufallsZahl(zufall, lesoplan::KeineEreignisse, worteGebildet));
    }
}

// Hands over to the worksheet program: beside this one in the build, in
// the package's own folder once installed. Returns only if that fails.
int arbeitsblattSchreiben(const Auftrag& auftrag)
{
    std::error_code fehler;
    const std::filesystem::path hier = std::filesystem::read_symlink("/proc/self/exe", fehler).parent_path();
    const std::string anzahl = std::to_string(*auftrag.arbeitsblatt);
    const std::string keim = auftrag.keim ? std::to_string(*auftrag.keim) : std::string(arbeitsblatt::Ohne);
    const std::string ausgabe = auftrag.ausgabe.value_or(std::string(arbeitsblatt::Ohne));
    for (const std::filesystem::path& ordner : {hier, hier / LESOPLAN_HILFSPROGRAMME}) {
        const std::string programm = (ordner / arbeitsblatt::Programm).string();
        std::array<const char*, 5> argumente = {programm.c_str(), anzahl.c_str(), keim.c_str(), ausgabe.c_str(),
                                                nullptr};
        // execv takes its arguments as char* const[]; it does not change them.
        ::execv(programm.c_str(), const_cast<char* const*>(argumente.data()));
    }
    std::fprintf(stderr, "lesoplan-worte: das Programm %s für Arbeitsblätter fehlt\n",
                 std::string(arbeitsblatt::Programm).c_str());
    return ExitFehler;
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

    if (auftrag.arbeitsblatt) {
        return arbeitsblattSchreiben(auftrag);
    }

    Ausgabe ausgabe;
    if (auftrag.aufgaben) {
        aufgabenAusgeben(*auftrag.aufgaben, auftrag.keim, ausgabe);
    } else if (auftrag.zahl) {
        if (auftrag.texte.empty()) {
            standardeingabeLesen(ausgabe);
        } else {
            Zahlleser leser(ausgabe, "Argument");
            for (const std::string_view text : auftrag.texte) {
                leser.lesen(text);
            }
        }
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
