// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QTimer>

#include <chrono>
#include <cstdio>
#include <memory>
#include <new>

#include "Anwendung.h"
#include "Anzeige.h"
#include "Befehlszeile.h"
#include "Bilder.h"
#include "Schriften.h"
#include "Standardkanaele.h"
#include "TAboutBox.h"
#include "TForm1.h"

namespace {
int beenden(const Befehlszeilenergebnis& ergebnis)
{
    std::fputs(ergebnis.text.c_str(), *ergebnis.ende == 0 ? stdout : stderr);
    return *ergebnis.ende;
}
} // namespace

namespace {

int spielen(int argc, char** argv)
{
    if (const auto hilfe = hilfeOhneAnzeige(argc, argv); hilfe && hilfe->ende) {
        return beenden(*hilfe);
    }
    if (const auto meldung = fehlendeAnzeige(argc, argv)) {
        std::fprintf(stderr, "%s\n", meldung->c_str());
        return 1;
    }
    // Long enough for a start on a slow machine, short enough that a
    // teacher is not left waiting.
    auto antwort = std::make_unique<Antwortwache>(std::chrono::seconds(5));
    auto wache = std::make_unique<Anzeigewache>();
    // Lives for the whole run; everything below reaches it through qApp.
    // cppcheck-suppress unreadVariable
    LesoplanAnwendung anwendung(argc, argv);
    wache.reset();
    const Befehlszeilenergebnis befehlszeile = befehlszeileLesen(QCoreApplication::arguments());
    if (befehlszeile.ende) {
        return beenden(befehlszeile);
    }
    QApplication::setWindowIcon(bilder::schuessel());
    // Lets the desktop match the windows to the installed entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("de.lesoplan.Lesoplan"));

    // The text boxes lay out their empty text as they are made, before the
    // window gives them its faces: in the application's own font, which
    // the game never shows and would load for that alone. Made while the
    // application's font is one of the game's, they load nothing extra.
    const QFont anwendungsschrift = QApplication::font();
    QApplication::setFont(schriften::Arial(19));
    // The classic names of the two windows; no other code reaches them by name.
    TForm1 Form1;
    Form1.befehlszeileSetzen(befehlszeile.befehlszeile);
    // A dialog of the main window, which it blocks: the window manager
    // keeps the two together.
    TAboutBox AboutBox(&Form1);
    Form1.infofensterSetzen(&AboutBox);
    QApplication::setFont(anwendungsschrift);

    Form1.show();
    // Without a window manager nothing else activates the window, and the
    // game starts with the first activation.
    Form1.activateWindow();
    // The first events came back from the display: it answers.
    QTimer::singleShot(0, &Form1, [&antwort] { antwort.reset(); });
    QApplication::exec();
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    lesoplan::standardkanaeleBelegen();
    try {
        return spielen(argc, argv);
    } catch (const std::bad_alloc&) {
        // Qt's start allocates before any window could show a message.
        ohneMittelBeenden();
    }
}
