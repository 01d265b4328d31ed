// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QLocale>
#include <QMetaType>
#include <QString>

#include <optional>

// Why the numbers cannot be spoken. Each case has its own Debian packages,
// so the pupil's teacher learns what to install.
enum class Sprachmangel {
    // Qt's plug-in for speech-dispatcher is not installed.
    KeinModul,
    // speech-dispatcher is missing or cannot be started.
    KeinDienst,
    // speech-dispatcher runs but has no voice at all.
    KeineStimme,
    // It has voices, but none that speaks German.
    KeineDeutscheStimme,
    // It did not answer in time.
    KeineAntwort,
    // The game's own voice module is missing or cannot be loaded, as in a
    // copy of the program without it.
    KeinStimmwerk,
};
Q_DECLARE_METATYPE(Sprachmangel)

// What is missing and which packages provide it, as part of a German
// sentence without the full stop.
[[nodiscard]] QString sprachmangelText(Sprachmangel mangel);

// What was found out about the speech engine, in the order it is asked.
struct Sprachbefund {
    bool modulVorhanden = false;
    bool dienstErreichbar = false;
    // Every language it has a voice for.
    QList<QLocale> sprachen;
    // Voices for the German language chosen by deutscheSprache.
    qsizetype deutscheStimmen = 0;
};

// The first thing missing, if anything is.
[[nodiscard]] std::optional<Sprachmangel> beurteilen(const Sprachbefund& befund);

// The German to speak: the desktop's own, if it is German and has a voice,
// else Germany's, else any German one there is. QLocale::c() if none.
[[nodiscard]] QLocale deutscheSprache(const QList<QLocale>& verfuegbar, const QLocale& desktop);
