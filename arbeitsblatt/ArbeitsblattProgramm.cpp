// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

// lesoplan-arbeitsblatt: makes the worksheet that lesoplan-worte
// --arbeitsblatt asks for, with the arguments it has already checked.

#include <QGuiApplication>

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "Arbeitsblatt.h"
#include "Arbeitsblattaufruf.h"
#include "Lineatur.h"
#include "SichtbarerText.h"
#include "Stellenbereich.h"
#include "Zahlargument.h"

int main(int argc, char** argv)
{
    const bool vollstaendig = argc == 7 || argc == 8;
    const auto anzahl = vollstaendig ? alsZahl<std::size_t>(argv[1]) : std::nullopt;
    const std::string_view keimText = vollstaendig ? argv[2] : "";
    const auto keim = alsZahl<std::uint32_t>(keimText);
    const std::string_view schreibweise = vollstaendig ? argv[4] : "";
    const std::string_view stellenText = vollstaendig ? argv[5] : "";
    const auto stellen = lesoplan::stellenbereichLesen(stellenText);
    const auto art = arbeitsblatt::blattartLesen(vollstaendig ? argv[6] : "");
    const std::string_view lineaturText = argc == 8 ? argv[7] : arbeitsblatt::Ohne;
    const auto lineatur = arbeitsblatt::lineaturnummerLesen(lineaturText);
    if (!anzahl || *anzahl < arbeitsblatt::WenigsteAufgaben || *anzahl > arbeitsblatt::MeisteAufgaben ||
        (keimText != arbeitsblatt::Ohne && !keim) ||
        (schreibweise != arbeitsblatt::SchreibweiseSpiel && schreibweise != arbeitsblatt::SchreibweiseDuden) ||
        (stellenText != arbeitsblatt::Ohne && !stellen) || !art || (lineaturText != arbeitsblatt::Ohne && !lineatur)) {
        std::fprintf(stderr,
                     "Aufruf: lesoplan-worte --arbeitsblatt [N] [--diktat | --worte] [--duden] "
                     "[--stellen VON-BIS] [--lineatur 1-4] [--seed S] [--ausgabe DATEI.pdf]\n");
        return arbeitsblatt::ExitAufruf;
    }
    if (const auto fehler = arbeitsblatt::zuWenigeZahlen(*anzahl, stellen)) {
        std::fprintf(stderr, "lesoplan-worte: %s\n", fehler->c_str());
        return arbeitsblatt::ExitAufruf;
    }
    const std::optional<std::string> ausgabe =
        argv[3] == arbeitsblatt::Ohne ? std::nullopt : std::optional<std::string>(argv[3]);

    // Qt's drawing needs an application object; this one has no screen, and
    // Qt's diagnostics are no business of the teacher's.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    int qtArgc = 1;
    const QGuiApplication anwendung(qtArgc, argv);

    const auto schreibung = schreibweise == arbeitsblatt::SchreibweiseDuden ? lesoplan::Wortschreibung::Duden
                                                                            : lesoplan::Wortschreibung::Lesoplan;
    const QByteArray pdf =
        arbeitsblatt::alsPdf(arbeitsblatt::ziehen(*anzahl, keim, schreibung, stellen), *art, lineatur);
    if (const auto fehler = arbeitsblatt::speichern(pdf, ausgabe)) {
        // The message names the file as it was given, which may hold anything.
        std::fprintf(stderr, "lesoplan-worte: %s\n",
                     lesoplan::sichtbar(*fehler, lesoplan::GezeigteMeldungszeichen).c_str());
        return arbeitsblatt::ExitFehler;
    }
    return 0;
}
