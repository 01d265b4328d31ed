// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

// lesoplan-worte: German number words and tasks on the command line.

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Ablagedatei.h"
#include "Angabentafel.h"
#include "Arbeitsblattaufruf.h"
#include "Aufgabenquelle.h"
#include "Aufrufargumente.h"
#include "Ausgabe.h"
#include "Cp1252.h"
#include "Fehlerblattzahlen.h"
#include "Hilfsprogramm.h"
#include "Klassenauswertung.h"
#include "KurzText.h"
#include "LesoplanVersion.h"
#include "Meldungen.h"
#include "Pfadtext.h"
#include "Protokollsammlung.h"
#include "SichtbarerText.h"
#include "Standardkanaele.h"
#include "Stellenbereich.h"
#include "Systemfehler.h"
#include "Umwandler.h"
#include "Utf8.h"
#include "Vorlesart.h"
#include "WorteInZahl.h"
#include "Zeilenleser.h"
#include "Zieldatei.h"
#include "Ziffern.h"
#include "Zufallsgenerator.h"

namespace {

using lesoplan::KurzText;

// Returned for a failed read or write and for a worksheet program that could not be started.
// Refused number words do not count as a failure: they are answered in the output and the status
// stays 0.
constexpr int ExitFehler = 1;
// Goes with Aufruffehler alone. The help text documents both values, so a change here has to be
// made there too.
constexpr int ExitAufruf = 2;

struct Auftrag {
    bool hilfe = false;
    bool version = false;
    bool zahl = false;
    std::optional<std::uint64_t> aufgaben;
    std::optional<std::size_t> arbeitsblatt;
    bool diktat = false;
    bool worte = false;
    std::optional<std::string> ausgabe;
    std::optional<std::uint32_t> keim;
    bool zeilenweise = false;
    bool duden = false;
    std::optional<lesoplan::Stellenbereich> stellen;
    std::optional<std::uint64_t> zahlenraum;
    std::optional<lesoplan::Nullanteil> nullen;
    std::optional<int> lineatur;
    // How a dictation is read aloud, from the settings file.
    arbeitsblatt::Vorlesart vorlesart;
    std::optional<std::size_t> klassensatz;
    std::optional<std::string> namen;
    std::optional<std::string> ausProtokoll;
    std::optional<std::string> name;
    std::optional<std::string> auswertung;
    // Views into the strings of argv, which last as long as the process, so the job can be
    // returned and copied without owning the text.
    std::vector<std::string_view> texte;
};

// Thrown while the command line is read and caught in main, which puts the program name before the
// message and the pointer to --help after it. The message therefore carries neither a prefix nor a
// line break.
struct Aufruffehler {
    std::string meldung;
};

// An argument as a message shows it again.
std::string zitiert(std::string_view argument)
{
    return "«" + lesoplan::sichtbar(argument) + "»";
}

// The numbers that tasks and sheets are drawn from, as the settings hold them.
lesoplan::Einstellungen zahlenwahl(const Auftrag& auftrag)
{
    lesoplan::Einstellungen zahlen;
    zahlen.stellen = auftrag.stellen;
    zahlen.zahlenraum = auftrag.zahlenraum;
    zahlen.nullen = auftrag.nullen;
    return zahlen;
}

// Options that only make sense together, or not at all together, by the
// table's rules; `gegeben` names them (gegebeneOptionen). A sheet needs as
// many different numbers as it has tasks.
void zusammenPruefen(const Auftrag& auftrag, const std::vector<std::string_view>& gegeben)
{
    if (const std::string fehler = lesoplan::optionsregelnPruefen(gegeben); !fehler.empty()) {
        throw Aufruffehler{fehler};
    }
    if (auftrag.arbeitsblatt) {
        if (const auto fehler = arbeitsblatt::zuWenigeZahlen(*auftrag.arbeitsblatt, zahlenwahl(auftrag))) {
            throw Aufruffehler{*fehler};
        }
    }
}

// Tasks and sheets follow the teacher's settings file, found where the game
// finds it; the tool's own options win. A file that cannot be used is only
// a warning: the tool goes on with the defaults.
void ablageAnwenden(Auftrag& auftrag, std::vector<std::string_view> gegeben)
{
    if (!auftrag.aufgaben && !auftrag.arbeitsblatt) {
        return;
    }
    const std::filesystem::path hier = lesoplan::diesesProgramm().parent_path();
    const lesoplan::Ablagen ablage = lesoplan::ablagenSuchenUndLesen(hier, lesoplan::Umgebung::desProzesses());
    for (const std::string& meldung : ablage.meldungen()) {
        std::fprintf(stderr, "lesoplan-worte: Warnung: %s.\n", meldung.c_str());
    }
    // A range on the command line replaces the file's, of either kind; a
    // sheet from mistakes takes the lengths of the numbers got wrong.
    if (!auftrag.stellen && !auftrag.zahlenraum && !auftrag.ausProtokoll &&
        (ablage.einstellungen.stellen || ablage.einstellungen.zahlenraum || ablage.einstellungen.nullen)) {
        auftrag.stellen = ablage.einstellungen.stellen;
        auftrag.zahlenraum = ablage.einstellungen.zahlenraum;
        if (!auftrag.nullen) {
            auftrag.nullen = ablage.einstellungen.nullen;
        }
        // What the file sets is checked as if it had been given here.
        for (const auto& [gesetzt, name] : {std::pair{auftrag.stellen.has_value(), "--stellen"},
                                            std::pair{auftrag.zahlenraum.has_value(), "--zahlenraum"},
                                            std::pair{auftrag.nullen.has_value(), "--nullen"}}) {
            if (gesetzt) {
                gegeben.emplace_back(name);
            }
        }
        try {
            zusammenPruefen(auftrag, gegeben);
        } catch (const Aufruffehler& bereichsfehler) {
            // The range was not on the command line: say where it was.
            throw Aufruffehler{bereichsfehler.meldung + " (die Stellen stehen in " +
                               lesoplan::sichtbar(ablage.stellenPfad.string(), lesoplan::GezeigtePfadzeichen) +
                               ", Zeile " + std::to_string(ablage.stellenZeile) + ")"};
        }
    } else if (!auftrag.nullen && ablage.einstellungen.nullen) {
        auftrag.nullen = ablage.einstellungen.nullen;
    }
    // A dictation from the sheet is read as the game's voice is set to say it.
    if (auftrag.arbeitsblatt && auftrag.diktat) {
        auftrag.vorlesart = arbeitsblatt::vorlesartVon(ablage.einstellungen);
    }
    if (auftrag.arbeitsblatt &&
        lesoplan::dudenWorte(ablage.einstellungen.schreibweise.value_or(lesoplan::Wortschreibung::Lesoplan))) {
        auftrag.duden = true;
    }
}

// A number the table read for the option `name`, if it was given.
template <typename Zahl>
std::optional<Zahl> zahlVon(const lesoplan::Befehlsangaben& angaben, std::string_view name)
{
    const lesoplan::Angabenwert* wert = angaben.wert(name);
    return wert != nullptr ? std::optional(static_cast<Zahl>(wert->zahl)) : std::nullopt;
}

std::optional<std::string> textVon(const lesoplan::Befehlsangaben& angaben, std::string_view name)
{
    const lesoplan::Angabenwert* wert = angaben.wert(name);
    return wert != nullptr ? std::optional(wert->text) : std::nullopt;
}

// The options as the table read them, each in its field.
Auftrag auftragAus(const lesoplan::Befehlsangaben& angaben)
{
    Auftrag auftrag;
    auftrag.hilfe = angaben.hilfe;
    auftrag.version = angaben.version;
    auftrag.texte = angaben.texte;
    auftrag.zahl = angaben.gesetzt("--zahl");
    auftrag.aufgaben = zahlVon<std::uint64_t>(angaben, "--aufgaben");
    auftrag.arbeitsblatt = zahlVon<std::size_t>(angaben, "--arbeitsblatt");
    auftrag.diktat = angaben.gesetzt("--diktat");
    auftrag.worte = angaben.gesetzt("--worte");
    auftrag.ausgabe = textVon(angaben, "--ausgabe");
    auftrag.keim = zahlVon<std::uint32_t>(angaben, "--seed");
    auftrag.zeilenweise = angaben.gesetzt("--zeilenweise");
    auftrag.duden = angaben.gesetzt("--duden");
    if (const lesoplan::Angabenwert* stellen = angaben.wert("--stellen")) {
        auftrag.stellen = stellen->stellen;
    }
    auftrag.zahlenraum = zahlVon<std::uint64_t>(angaben, "--zahlenraum");
    if (const lesoplan::Angabenwert* nullen = angaben.wert("--nullen")) {
        auftrag.nullen = static_cast<lesoplan::Nullanteil>(nullen->wahl);
    }
    if (const lesoplan::Angabenwert* lineatur = angaben.wert("--lineatur")) {
        auftrag.lineatur = lineatur->wahl;
    }
    auftrag.klassensatz = zahlVon<std::size_t>(angaben, "--klassensatz");
    auftrag.namen = textVon(angaben, "--namen");
    auftrag.ausProtokoll = textVon(angaben, "--aus-protokoll");
    auftrag.name = textVon(angaben, "--name");
    auftrag.auswertung = textVon(angaben, "--auswertung");
    return auftrag;
}

Auftrag auftragLesen(const std::vector<std::string_view>& argumente)
{
    const lesoplan::Befehlsangaben angaben = lesoplan::befehlsangabenLesen(argumente);
    if (!angaben.fehler.empty()) {
        throw Aufruffehler{angaben.fehler};
    }
    Auftrag auftrag = auftragAus(angaben);
    if (!auftrag.hilfe && !auftrag.version) {
        zusammenPruefen(auftrag, lesoplan::gegebeneOptionen(angaben));
        ablageAnwenden(auftrag, lesoplan::gegebeneOptionen(angaben));
    }
    return auftrag;
}

// The words of a number of up to 60 digits run to about 900 characters.
constexpr std::size_t LaengsteWortzeile = 4096;

// Where the texts of --zahl come from, as its hints name them.
constexpr const char* Zeilenherkunft = "Zeile";
constexpr const char* Argumentherkunft = "Argument";

// Number words to digits in groups of three, or the reason why not.
class Zahlleser {
public:
    // Keeps the pointer and the reference, not copies: both must outlive the reader. The callers
    // pass string literals and an output that is declared earlier.
    Zahlleser(Ausgabe& ausgabe, const char* herkunft) : ausgabe_(ausgabe), herkunft_(herkunft) {}

    // The split lets eingabeFertig follow each of the returns in lesenOhneAbschluss, so a refused
    // input is closed off just like a number.
    void lesen(std::string_view text, bool zuLang = false)
    {
        lesenOhneAbschluss(text, zuLang);
        ausgabe_.eingabeFertig();
    }

private:
    void lesenOhneAbschluss(std::string_view text, bool zuLang)
    {
        ++nummer_;
        if (zuLang) {
            ausgabe_.utf8Zeile("kein Zahlwort: die Zeile ist länger als " + std::to_string(LaengsteWortzeile) +
                               " Bytes");
            return;
        }
        // A file saved by a Windows editor begins with a byte order mark,
        // which is no part of what its first line says.
        constexpr std::string_view Bom = "\xEF\xBB\xBF";
        if (nummer_ == 1 && std::string_view(herkunft_) == Zeilenherkunft && text.starts_with(Bom)) {
            text.remove_prefix(Bom.size());
        }
        lesoplan::Zahlwortlesung& lesung = lesung_;
        lesoplan::WorteInZahl(text, lesung);
        if (!lesung.gelesen()) {
            lesoplan::Lesefehler gezeigt = *lesung.fehler;
            for (std::string* stueck : {&gezeigt.stueck, &gezeigt.wort, &gezeigt.vorher}) {
                *stueck = lesoplan::sichtbar(*stueck);
            }
            ausgabe_.utf8Zeile("kein Zahlwort: " + lesoplan::begruendung(gezeigt));
            return;
        }
        gegliedertSchreiben(lesung.ziffern);
        if (!lesung.hinweise.empty()) {
            // What went before stays before the hints, also in one stream.
            ausgabe_.leeren();
            for (lesoplan::Grammatikhinweis hinweis : lesung.hinweise) {
                hinweis.geschrieben = lesoplan::sichtbar(hinweis.geschrieben);
                std::fprintf(stderr, "lesoplan-worte: %s %zu: Hinweis: %s\n", herkunft_, nummer_,
                             lesoplan::hinweistext(hinweis).c_str());
            }
        }
    }

    // The digits in groups of three from the right, as Gliedern writes
    // them, straight into the output: at most 60 digits and 19 blanks, well
    // within the room a line always has there.
    void gegliedertSchreiben(std::string_view ziffern)
    {
        static_assert(lesoplan::Utf8Zeilenraum >= 60 + 19);
        char* ziel = ausgabe_.zeileBeginnen();
        const std::size_t anzahl = std::min<std::size_t>(ziffern.size(), 60);
        for (std::size_t i = 0; i < anzahl; ++i) {
            if (i != 0 && (anzahl - i) % 3 == 0) {
                *ziel++ = ' ';
            }
            *ziel++ = ziffern[i];
        }
        ausgabe_.zeileBeenden(ziel);
    }

    Ausgabe& ausgabe_;
    const char* herkunft_;
    std::size_t nummer_ = 0;
    // Used again line after line.
    lesoplan::Zahlwortlesung lesung_;
};

// Only the first 255 characters of a line matter, and no character takes
// more than four bytes of UTF-8.
int standardeingabeUmwandeln(Ausgabe& ausgabe, bool duden)
{
    Umwandler umwandler(ausgabe, duden);
    // The flag for a longer line is ignored, since nothing past the limit matters. The second
    // function is offered each line that begins in the block and may take bytes from there
    // directly; where it returns 0, the line reaches umwandeln instead.
    return zeilenLesen(
        KurzText::Kapazitaet * 4, ausgabe, [&umwandler](std::string_view zeile, bool) { umwandler.umwandeln(zeile); },
        [&umwandler](const char* anfang, const char* ende) { return umwandler.ziffernzeilen(anfang, ende); });
}

int standardeingabeLesen(Ausgabe& ausgabe)
{
    Zahlleser leser(ausgabe, Zeilenherkunft);
    return zeilenLesen(LaengsteWortzeile, ausgabe,
                       [&leser](std::string_view zeile, bool zuLang) { leser.lesen(zeile, zuLang); });
}

void aufgabenAusgeben(std::uint64_t anzahl, std::optional<std::uint32_t> keim, const lesoplan::Einstellungen& zahlen,
                      Ausgabe& ausgabe)
{
    lesoplan::Zufallsgenerator zufall;
    zufall.saeen(keim);
    // A list of tasks is drawn as independent tasks, each length alike,
    // with no memory of the ones before.
    lesoplan::Aufgabenquelle quelle(zahlen, 0);
    for (std::uint64_t i = 0; i < anzahl && !ausgabe.fehlgeschlagen(); ++i) {
        ausgabe.zeile(quelle.ziffernZiehen(zufall));
        ausgabe.eingabeFertig();
    }
}

// Has the worksheet program write a PDF, and ends as it ended.
int pdfProgrammAusfuehren(const std::vector<std::string>& argumente, const Auftrag& auftrag)
{
    const Hilfslauf lauf = hilfsprogrammAusfuehren(arbeitsblatt::Programm, argumente);
    if (!lauf.hindernis.empty()) {
        std::fprintf(stderr, "lesoplan-worte: %s\n",
                     lesoplan::sichtbar(lauf.hindernis, lesoplan::GezeigteMeldungszeichen).c_str());
        return ExitFehler;
    }
    if (!lauf.ende.durchSignal) {
        return lauf.ende.wert;
    }
    const int signal = lauf.ende.wert;
    // What a signal it could not catch left behind; the old file is whole.
    if (auftrag.ausgabe) {
        lesoplan::vorlaeufigeEntfernen(*auftrag.ausgabe, lauf.prozess);
    }
    std::fprintf(stderr, "lesoplan-worte: %s ist nicht fertig geschrieben: %s wurde durch das Signal %s (%d) beendet\n",
                 auftrag.auswertung ? "die Übersicht" : "das Arbeitsblatt", arbeitsblatt::Programm.data(),
                 lesoplan::signalname(signal).c_str(), signal);
    // A request to stop ends this program the same way, so that a script
    // that runs it stops as well.
    lesoplan::wieAbgebrochenEnden(signal);
    return ExitFehler;
}

// A dictation's key is read aloud, and the game's «einhunderteinstausend»
// is not what anyone says: it is always the standard spelling.
bool dudenFuer(const Auftrag& auftrag)
{
    return auftrag.duden || auftrag.diktat;
}

std::string_view blattartFuer(const Auftrag& auftrag)
{
    return auftrag.diktat ? arbeitsblatt::ArtDiktat : auftrag.worte ? arbeitsblatt::ArtWorte : arbeitsblatt::ArtLesen;
}

std::string ohneOder(const std::optional<std::string>& wert)
{
    return wert.value_or(std::string(arbeitsblatt::Ohne));
}

int arbeitsblattSchreiben(const Auftrag& auftrag)
{
    return pdfProgrammAusfuehren(
        {std::to_string(*auftrag.arbeitsblatt),
         auftrag.keim ? std::to_string(*auftrag.keim) : std::string(arbeitsblatt::Ohne), ohneOder(auftrag.ausgabe),
         std::string(dudenFuer(auftrag) ? arbeitsblatt::SchreibweiseDuden : arbeitsblatt::SchreibweiseSpiel),
         arbeitsblatt::zahlenwahlText(zahlenwahl(auftrag)), std::string(blattartFuer(auftrag)),
         auftrag.lineatur ? std::to_string(*auftrag.lineatur) : std::string(arbeitsblatt::Ohne),
         arbeitsblatt::alsText(auftrag.vorlesart)},
        auftrag);
}

// Sheets whose tasks were chosen here.
int blaetterSchreiben(const Auftrag& auftrag, const std::vector<arbeitsblatt::Blattangabe>& blaetter)
{
    std::vector<std::string> argumente = {
        std::string(arbeitsblatt::ModusBlaetter),
        ohneOder(auftrag.ausgabe),
        std::string(dudenFuer(auftrag) ? arbeitsblatt::SchreibweiseDuden : arbeitsblatt::SchreibweiseSpiel),
        std::string(blattartFuer(auftrag)),
        auftrag.lineatur ? std::to_string(*auftrag.lineatur) : std::string(arbeitsblatt::Ohne),
        auftrag.keim ? std::to_string(*auftrag.keim) : std::string(arbeitsblatt::Ohne)};
    std::transform(blaetter.begin(), blaetter.end(), std::back_inserter(argumente), arbeitsblatt::blattArgument);
    return pdfProgrammAusfuehren(argumente, auftrag);
}

// A teacher's mistake in a file named on the command line: said, and the
// program ends with this status.
struct Dateifehler {
    std::string meldung;
    int status = ExitFehler;
};

// The names of a class, one a line, UTF-8 or Windows-1252.
std::vector<std::string> namenLesen(const std::string& pfad)
{
    constexpr std::uintmax_t GroessteNamensliste = std::uintmax_t{1} << 20;
    std::error_code fehler;
    const std::filesystem::path datei(pfad);
    const bool gewoehnlich = std::filesystem::is_regular_file(datei, fehler);
    const std::uintmax_t groesse = gewoehnlich ? std::filesystem::file_size(datei, fehler) : 0;
    if (!gewoehnlich || fehler || groesse > GroessteNamensliste) {
        throw Dateifehler{"Kann die Namensliste " + zitiert(pfad) + " nicht lesen" +
                          (fehler        ? ": " + lesoplan::Systemfehler(fehler.value())
                           : gewoehnlich ? ": sie ist zu groß"
                                         : ": keine gewöhnliche Datei")};
    }
    std::FILE* f = std::fopen(pfad.c_str(), "rbe");
    if (f == nullptr) {
        throw Dateifehler{"Kann die Namensliste " + zitiert(pfad) + " nicht lesen: " + lesoplan::Systemfehler(errno)};
    }
    std::string inhalt(static_cast<std::size_t>(groesse), '\0');
    inhalt.resize(std::fread(inhalt.data(), 1, inhalt.size(), f));
    std::fclose(f);
    if (inhalt.starts_with("\xEF\xBB\xBF")) {
        inhalt.erase(0, 3);
    }
    std::vector<std::string> namen;
    std::string_view rest(inhalt);
    while (!rest.empty()) {
        const std::size_t ende = rest.find_first_of("\r\n");
        std::string_view zeile = rest.substr(0, ende);
        rest.remove_prefix(ende == std::string_view::npos ? rest.size() : ende + 1);
        const std::size_t anfang = zeile.find_first_not_of(" \t");
        if (anfang == std::string_view::npos) {
            continue;
        }
        zeile = zeile.substr(anfang, zeile.find_last_not_of(" \t") - anfang + 1);
        namen.push_back(lesoplan::utf8::gueltig(zeile) ? std::string(zeile) : lesoplan::cp1252::nachUtf8(zeile));
    }
    return namen;
}

// Draws `anzahl` different tasks' digits, as the single sheet does.
std::vector<std::string> verschiedeneZiehen(std::size_t anzahl, lesoplan::Aufgabenquelle& quelle,
                                            lesoplan::Zufallsgenerator& zufall)
{
    std::vector<std::string> gezogen;
    const auto ziel = static_cast<std::size_t>(std::min<std::uint64_t>(anzahl, quelle.moeglicheAufgaben()));
    while (gezogen.size() < ziel) {
        std::string ziffern = quelle.ziffernZiehen(zufall).alsUtf8();
        if (std::find(gezogen.begin(), gezogen.end(), ziffern) == gezogen.end()) {
            gezogen.push_back(std::move(ziffern));
        }
    }
    return gezogen;
}

int klassensatzSchreiben(const Auftrag& auftrag)
{
    const std::vector<std::string> namen = auftrag.namen ? namenLesen(*auftrag.namen) : std::vector<std::string>{};
    if (namen.size() > *auftrag.klassensatz) {
        throw Dateifehler{"die Namensliste " + zitiert(*auftrag.namen) + " hat " + std::to_string(namen.size()) +
                              " Namen, mehr als die " + std::to_string(*auftrag.klassensatz) + " Blätter",
                          ExitAufruf};
    }
    lesoplan::Zufallsgenerator zufall;
    zufall.saeen(auftrag.keim);
    lesoplan::Aufgabenquelle quelle(zahlenwahl(auftrag));
    std::vector<arbeitsblatt::Blattangabe> blaetter;
    for (std::size_t i = 0; i < *auftrag.klassensatz; ++i) {
        blaetter.push_back({i + 1, i < namen.size() ? namen[i] : std::string(),
                            verschiedeneZiehen(*auftrag.arbeitsblatt, quelle, zufall)});
    }
    return blaetterSchreiben(auftrag, blaetter);
}

std::string aufgezaehlt(const std::vector<std::string>& namen)
{
    std::string liste;
    for (const std::string& name : namen) {
        liste += (liste.empty() ? "" : ", ") + zitiert(name);
    }
    return liste;
}

void warnungenZeigen(const lesoplan::Protokollsammlung& sammlung)
{
    for (const std::string& warnung : sammlung.warnungen) {
        std::fprintf(stderr, "lesoplan-worte: Warnung: %s.\n", warnung.c_str());
    }
    if (!sammlung.fehler.empty()) {
        throw Dateifehler{sammlung.fehler};
    }
}

int fehlerblattSchreiben(const Auftrag& auftrag)
{
    const lesoplan::Protokollsammlung sammlung =
        lesoplan::protokolleSammeln(lesoplan::pfadAusUtf8(*auftrag.ausProtokoll));
    warnungenZeigen(sammlung);
    const std::vector<std::string> namen = lesoplan::namenIn(sammlung.sitzungen);
    std::string name;
    if (auftrag.name) {
        if (std::find(namen.begin(), namen.end(), *auftrag.name) == namen.end()) {
            throw Dateifehler{"in " + zitiert(*auftrag.ausProtokoll) + " gibt es kein Protokoll von " +
                                  zitiert(*auftrag.name) + "; darin stehen " + aufgezaehlt(namen),
                              ExitAufruf};
        }
        name = *auftrag.name;
    } else if (namen.size() > 1) {
        throw Dateifehler{"in " + zitiert(*auftrag.ausProtokoll) + " stehen mehrere Schüler (" + aufgezaehlt(namen) +
                              "); bitte mit --name einen wählen",
                          ExitAufruf};
    } else {
        name = namen.front();
    }
    const std::vector<lesoplan::Fehlerzahl> falsch = lesoplan::falscheZahlen(sammlung.sitzungen, name);
    if (falsch.empty()) {
        throw Dateifehler{zitiert(name) + " hat in " + zitiert(*auftrag.ausProtokoll) +
                          " keine falsche Antwort; ein Blatt aus Fehlern gibt es nicht"};
    }
    lesoplan::Zufallsgenerator zufall;
    zufall.saeen(auftrag.keim);
    return blaetterSchreiben(
        auftrag, {{std::nullopt, name, lesoplan::fehlerblattZahlen(falsch, *auftrag.arbeitsblatt, zufall)}});
}

bool endetAuf(std::string_view text, std::string_view ende)
{
    if (text.size() < ende.size()) {
        return false;
    }
    const std::string_view schluss = text.substr(text.size() - ende.size());
    return std::equal(schluss.begin(), schluss.end(), ende.begin(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

int auswertungSchreiben(const Auftrag& auftrag)
{
    if (!auftrag.ausgabe || !endetAuf(*auftrag.ausgabe, ".csv")) {
        return pdfProgrammAusfuehren(
            {std::string(arbeitsblatt::ModusAuswertung), *auftrag.auswertung, ohneOder(auftrag.ausgabe)}, auftrag);
    }
    const lesoplan::Protokollsammlung sammlung =
        lesoplan::protokolleSammeln(lesoplan::pfadAusUtf8(*auftrag.auswertung));
    warnungenZeigen(sammlung);
    const std::string tabelle = lesoplan::klassenbildAlsCsv(lesoplan::klasseAuswerten(sammlung));
    if (const auto grund = lesoplan::inDateiSchreiben(*auftrag.ausgabe, tabelle)) {
        throw Dateifehler{"Kann Datei " + zitiert(*auftrag.ausgabe) + " nicht schreiben: " + *grund};
    }
    return 0;
}

// The help or the version, all of it or a message why not.
int auskunftGeben(const std::string& text)
{
    if (const int fehler = lesoplan::allesSchreiben(lesoplan::Standardausgabe, text); fehler != 0) {
        std::fprintf(stderr, "lesoplan-worte: Schreiben auf die Standardausgabe misslungen: %s\n",
                     lesoplan::Systemfehler(fehler).c_str());
        return ExitFehler;
    }
    return 0;
}

} // namespace

// One branch per kind of run.
// NOLINTNEXTLINE(readability-function-cognitive-complexity)
int main(int argc, char** argv)
{
    lesoplan::standardkanaeleBelegen();
    // A file that grows past the size limit (ulimit -f) is a failed write
    // with its reason, not an end without a word.
    lesoplan::dateigrenzeAlsFehler();
    // In UTF-8 also where the system's argv is not (Windows).
    const std::vector<std::string> aufruf = lesoplan::aufrufargumente(argc, argv);
    const std::vector<std::string_view> argumente(aufruf.begin(), aufruf.end());
    Auftrag auftrag;
    try {
        auftrag = auftragLesen(argumente);
    } catch (const Aufruffehler& fehler) {
        std::fprintf(stderr, "lesoplan-worte: %s\nMehr mit: lesoplan-worte --help\n", fehler.meldung.c_str());
        return ExitAufruf;
    }
    if (auftrag.hilfe || auftrag.version) {
        return auskunftGeben(auftrag.hilfe ? lesoplan::hilfetext(lesoplan::Programm::Worte)
                                           : "lesoplan-worte " + std::string(lesoplan::Version) + "\n");
    }

    try {
        if (auftrag.auswertung) {
            return auswertungSchreiben(auftrag);
        }
        if (auftrag.klassensatz) {
            return klassensatzSchreiben(auftrag);
        }
        if (auftrag.ausProtokoll) {
            return fehlerblattSchreiben(auftrag);
        }
    } catch (const Dateifehler& fehler) {
        std::fprintf(stderr, "lesoplan-worte: %s.\n",
                     lesoplan::sichtbar(fehler.meldung, lesoplan::GezeigteMeldungszeichen).c_str());
        return fehler.status;
    }
    if (auftrag.arbeitsblatt) {
        return arbeitsblattSchreiben(auftrag);
    }

    // Someone at a terminal waits for each line; a file or a pipe is
    // faster served by blocks.
    Ausgabe ausgabe(auftrag.zeilenweise || lesoplan::istTerminal(lesoplan::Standardeingabe) ||
                    lesoplan::istTerminal(lesoplan::Standardausgabe));
    int lesefehler = 0;
    if (auftrag.aufgaben) {
        aufgabenAusgeben(*auftrag.aufgaben, auftrag.keim, zahlenwahl(auftrag), ausgabe);
    } else if (auftrag.zahl) {
        if (auftrag.texte.empty()) {
            lesefehler = standardeingabeLesen(ausgabe);
        } else {
            Zahlleser leser(ausgabe, Argumentherkunft);
            for (auto text = auftrag.texte.begin(); text != auftrag.texte.end() && !ausgabe.fehlgeschlagen(); ++text) {
                leser.lesen(*text);
            }
        }
    } else if (auftrag.texte.empty()) {
        lesefehler = standardeingabeUmwandeln(ausgabe, auftrag.duden);
    } else {
        Umwandler umwandler(ausgabe, auftrag.duden);
        for (auto text = auftrag.texte.begin(); text != auftrag.texte.end() && !ausgabe.fehlgeschlagen(); ++text) {
            umwandler.umwandeln(*text);
        }
    }
    if (const int fehler = ausgabe.leeren(); fehler != 0) {
        std::fprintf(stderr, "lesoplan-worte: Schreiben auf die Standardausgabe misslungen: %s\n",
                     lesoplan::Systemfehler(fehler).c_str());
        return ExitFehler;
    }
    if (lesefehler != 0) {
        std::fprintf(stderr, "lesoplan-worte: Lesen der Standardeingabe misslungen: %s\n",
                     lesoplan::Systemfehler(lesefehler).c_str());
        return ExitFehler;
    }
    return 0;
}
