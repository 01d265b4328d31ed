// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

// lesoplan-arbeitsblatt: makes the worksheet that lesoplan-worte
// --arbeitsblatt asks for, with the arguments it has already checked.

#include <QFile>
#include <QGuiApplication>
#include <QHashFunctions>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Arbeitsblatt.h"
#include "Arbeitsblattaufruf.h"
#include "Aufrufargumente.h"
#include "Auswertungsblatt.h"
#include "Klassenauswertung.h"
#include "Lineatur.h"
#include "Pfadtext.h"
#include "Protokollsammlung.h"
#include "SichtbarerText.h"
#include "Standardkanaele.h"
#include "Stellenbereich.h"
#include "Systemfehler.h"
#include "Zahlargument.h"
#include "Zieldatei.h"

namespace {

// When the sheet says it was made: SOURCE_DATE_EPOCH where a build or a
// script sets it (seconds since 1970, as reproducible builds use it);
// else, with a seed, the start of 1970, so that one seed gives one file
// byte for byte; else now, as the writer has it.
std::optional<std::int64_t> erstellungszeit(bool mitKeim)
{
    if (const char* vorgabe = std::getenv("SOURCE_DATE_EPOCH"); vorgabe != nullptr) {
        if (const auto sekunden = alsZahl<std::uint32_t>(vorgabe)) {
            return *sekunden;
        }
    }
    return mitKeim ? std::optional<std::int64_t>(0) : std::nullopt;
}

// Qt gives up only where the system denies it what it needs: its plugins
// cannot be opened (too many open files, `ulimit -n`), memory or threads
// are refused (`ulimit -v`).
[[noreturn]] void ohneMittelBeenden()
{
    const int grund = errno;
    const std::string warum = grund == EMFILE || grund == ENFILE || grund == ENOMEM
                                  ? lesoplan::Systemfehler(grund)
                                  : "Das System gibt dem Programm zu wenig Speicher oder erlaubt ihm zu wenige "
                                    "offene Dateien";
    std::fprintf(stderr, "lesoplan-worte: Das Arbeitsblatt lässt sich nicht anlegen: %s\n", warum.c_str());
    std::_Exit(arbeitsblatt::ExitFehler);
}

// Qt is built without unwinding, so memory refused inside it (the PDF
// writer compresses each page into a buffer of its own) ends the program
// through std::terminate instead of reaching main's handler.
[[noreturn]] void ohneSpeicherBeenden()
{
    bool speicher = false;
    if (const std::exception_ptr ausnahme = std::current_exception()) {
        try {
            std::rethrow_exception(ausnahme);
        } catch (const std::bad_alloc&) {
            speicher = true;
        } catch (...) { // any other cause aborts below
        }
    }
    if (!speicher) {
        std::abort();
    }
    errno = ENOMEM;
    ohneMittelBeenden();
}

// Qt's diagnostics are no business of the teacher's, but the ones after
// which it cannot go on are.
void qtMeldung(QtMsgType art, const QMessageLogContext& /*zusammenhang*/, const QString& text)
{
    if (art == QtFatalMsg || text.startsWith(QLatin1String("QThread::start: Thread creation error"))) {
        ohneMittelBeenden();
    }
}

// Qt's drawing needs an application object; this one has no screen, and
// Qt's diagnostics are no business of the teacher's.
class QtFuerPdf {
public:
    explicit QtFuerPdf(char** argv)
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // The writer dates the file in local time; in UTC the date has one
        // length, which erstellungszeitSetzen relies on.
        qputenv("TZ", "UTC");
        qInstallMessageHandler(qtMeldung);
        // The PDF writer embeds the fonts in the order of a hash table; with
        // Qt's random seed per process one seed would give files that differ
        // in it. The program hashes nothing that comes from outside.
        QHashSeed::setDeterministicGlobalSeed();
        anwendung_ = std::make_unique<QGuiApplication>(argc_, argv);
    }

private:
    int argc_ = 1;
    std::unique_ptr<QGuiApplication> anwendung_;
};

// Dates the PDF and writes it where it was asked for.
int pdfAbgeben(QByteArray pdf, bool mitKeim, const std::optional<std::string>& ausgabe)
{
    if (const auto zeit = erstellungszeit(mitKeim); zeit && !arbeitsblatt::erstellungszeitSetzen(pdf, *zeit)) {
        std::fprintf(stderr, "lesoplan-worte: Das Datum des Arbeitsblatts lässt sich nicht setzen.\n");
        return arbeitsblatt::ExitFehler;
    }
    if (const auto fehler = arbeitsblatt::speichern(pdf, ausgabe)) {
        // The message names the file as it was given, which may hold anything.
        std::fprintf(stderr, "lesoplan-worte: %s\n",
                     lesoplan::sichtbar(*fehler, lesoplan::GezeigteMeldungszeichen).c_str());
        return arbeitsblatt::ExitFehler;
    }
    return 0;
}

int blattSchreiben(int argc, char** argv)
{
    const bool vollstaendig = argc >= 7 && argc <= 9;
    const auto anzahl = vollstaendig ? alsZahl<std::size_t>(argv[1]) : std::nullopt;
    const std::string_view keimText = vollstaendig ? argv[2] : "";
    const auto keim = alsZahl<std::uint32_t>(keimText);
    const std::string_view schreibweise = vollstaendig ? argv[4] : "";
    lesoplan::Einstellungen zahlen;
    const bool zahlenwahl = vollstaendig && arbeitsblatt::zahlenwahlLesen(argv[5], zahlen);
    const auto art = arbeitsblatt::blattartLesen(vollstaendig ? argv[6] : "");
    const std::string_view lineaturText = argc >= 8 ? argv[7] : arbeitsblatt::Ohne;
    const auto lineatur = arbeitsblatt::lineaturnummerLesen(lineaturText);
    const auto vorlesart = arbeitsblatt::vorlesartLesen(argc == 9 ? argv[8] : arbeitsblatt::Ohne);
    if (!anzahl || *anzahl < arbeitsblatt::WenigsteAufgaben || *anzahl > arbeitsblatt::MeisteAufgaben ||
        (keimText != arbeitsblatt::Ohne && !keim) ||
        (schreibweise != arbeitsblatt::SchreibweiseSpiel && schreibweise != arbeitsblatt::SchreibweiseDuden) ||
        !zahlenwahl || !art || (lineaturText != arbeitsblatt::Ohne && !lineatur) || !vorlesart) {
        std::fprintf(stderr,
                     "Aufruf: lesoplan-worte --arbeitsblatt [N] [--diktat | --worte] [--duden] "
                     "[--stellen VON-BIS] [--lineatur 1-4] [--seed S] [--ausgabe DATEI.pdf]\n");
        return arbeitsblatt::ExitAufruf;
    }
    if (const auto fehler = arbeitsblatt::zuWenigeZahlen(*anzahl, zahlen)) {
        std::fprintf(stderr, "lesoplan-worte: %s\n", fehler->c_str());
        return arbeitsblatt::ExitAufruf;
    }
    const std::optional<std::string> ausgabe =
        argv[3] == arbeitsblatt::Ohne ? std::nullopt : std::optional<std::string>(argv[3]);

    // Lives while the PDF is drawn.
    // cppcheck-suppress unreadVariable
    const QtFuerPdf qt(argv);
    const auto schreibung = schreibweise == arbeitsblatt::SchreibweiseDuden ? lesoplan::Wortschreibung::Duden
                                                                            : lesoplan::Wortschreibung::Lesoplan;
    return pdfAbgeben(
        arbeitsblatt::alsPdf(arbeitsblatt::ziehen(*anzahl, keim, schreibung, zahlen), *art, lineatur, *vorlesart),
        keim.has_value(), ausgabe);
}

// Sheets whose tasks lesoplan-worte has chosen.
int blaetterSchreiben(int argc, char** argv)
{
    const bool vollstaendig = argc > 7;
    const std::string_view schreibweise = vollstaendig ? argv[3] : "";
    const auto art = arbeitsblatt::blattartLesen(vollstaendig ? argv[4] : "");
    const std::string_view lineaturText = vollstaendig ? argv[5] : "";
    const auto lineatur = arbeitsblatt::lineaturnummerLesen(lineaturText);
    const std::string_view keimText = vollstaendig ? argv[6] : "";
    std::vector<arbeitsblatt::Blattangabe> angaben;
    angaben.reserve(argc > 7 ? static_cast<std::size_t>(argc - 7) : 0);
    for (int i = 7; i < argc; ++i) {
        if (auto blatt = arbeitsblatt::blattArgumentLesen(argv[i])) {
            angaben.push_back(std::move(*blatt));
        } else {
            angaben.clear();
            break;
        }
    }
    if (!vollstaendig ||
        (schreibweise != arbeitsblatt::SchreibweiseSpiel && schreibweise != arbeitsblatt::SchreibweiseDuden) || !art ||
        (lineaturText != arbeitsblatt::Ohne && !lineatur) ||
        (keimText != arbeitsblatt::Ohne && !alsZahl<std::uint32_t>(keimText)) || angaben.empty() ||
        angaben.size() > arbeitsblatt::MeisteBlaetter) {
        std::fprintf(stderr,
                     "Aufruf: lesoplan-worte --arbeitsblatt [N] (--klassensatz K [--namen DATEI] | "
                     "--aus-protokoll DATEI|ORDNER [--name NAME]) …\n");
        return arbeitsblatt::ExitAufruf;
    }
    const std::optional<std::string> ausgabe =
        argv[2] == arbeitsblatt::Ohne ? std::nullopt : std::optional<std::string>(argv[2]);
    // Lives while the PDF is drawn.
    // cppcheck-suppress unreadVariable
    const QtFuerPdf qt(argv);
    const auto schreibung = schreibweise == arbeitsblatt::SchreibweiseDuden ? lesoplan::Wortschreibung::Duden
                                                                            : lesoplan::Wortschreibung::Lesoplan;
    std::vector<arbeitsblatt::Blatt> blaetter(angaben.size());
    std::transform(angaben.begin(), angaben.end(), blaetter.begin(), [schreibung](const arbeitsblatt::Blattangabe& a) {
        return arbeitsblatt::Blatt{arbeitsblatt::aufgabenZu(a.ziffern, schreibung), a.nummer, a.name};
    });
    return pdfAbgeben(arbeitsblatt::alsPdf(blaetter, *art, lineatur), keimText != arbeitsblatt::Ohne, ausgabe);
}

// The overview of a folder of records.
int auswertungSchreiben(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "Aufruf: lesoplan-worte --auswertung ORDNER [--ausgabe DATEI.pdf]\n");
        return arbeitsblatt::ExitAufruf;
    }
    const std::filesystem::path ordner = lesoplan::pfadAusUtf8(argv[2]);
    const lesoplan::Protokollsammlung sammlung = lesoplan::protokolleSammeln(ordner);
    for (const std::string& warnung : sammlung.warnungen) {
        std::fprintf(stderr, "lesoplan-worte: Warnung: %s.\n", warnung.c_str());
    }
    if (!sammlung.fehler.empty()) {
        std::fprintf(stderr, "lesoplan-worte: %s.\n", sammlung.fehler.c_str());
        return arbeitsblatt::ExitFehler;
    }
    const std::optional<std::string> ausgabe =
        argv[3] == arbeitsblatt::Ohne ? std::nullopt : std::optional<std::string>(argv[3]);
    // Lives while the PDF is drawn.
    // cppcheck-suppress unreadVariable
    const QtFuerPdf qt(argv);
    return pdfAbgeben(arbeitsblatt::auswertungAlsPdf(lesoplan::klasseAuswerten(sammlung), QFile::decodeName(argv[2])),
                      false, ausgabe);
}

} // namespace

int main(int argc, char** argv)
{
    lesoplan::standardkanaeleBelegen();
    // In UTF-8 also where the system's argv is not (Windows); Qt is given
    // only the program's own name.
    std::vector<std::string> aufruf = lesoplan::aufrufargumente(argc, argv);
    std::vector<char*> utf8{argc > 0 ? argv[0] : nullptr};
    for (std::string& argument : aufruf) {
        utf8.push_back(argument.data());
    }
    utf8.push_back(nullptr);
    argc = static_cast<int>(utf8.size() - 1);
    argv = utf8.data();
    lesoplan::beiAbbruchAufraeumen();
    std::set_terminate(ohneSpeicherBeenden);
    try {
        if (argc > 1 && argv[1] == arbeitsblatt::ModusBlaetter) {
            return blaetterSchreiben(argc, argv);
        }
        if (argc > 1 && argv[1] == arbeitsblatt::ModusAuswertung) {
            return auswertungSchreiben(argc, argv);
        }
        return blattSchreiben(argc, argv);
    } catch (const std::bad_alloc&) {
        std::fprintf(stderr, "lesoplan-worte: Das Arbeitsblatt lässt sich nicht anlegen: %s\n",
                     lesoplan::Systemfehler(ENOMEM).c_str());
        return arbeitsblatt::ExitFehler;
    }
}
