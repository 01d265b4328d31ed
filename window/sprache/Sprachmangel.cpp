// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Sprachmangel.h"

#include <algorithm>

QString sprachmangelText(Sprachmangel mangel)
{
    switch (mangel) {
    case Sprachmangel::KeinModul:
        return QStringLiteral(
            "Qt findet keine Anbindung an den Sprachdienst speech-dispatcher "
            "(Paket qt6-speech-speechd-plugin)");
    case Sprachmangel::KeinDienst:
        return QStringLiteral(
            "Der Sprachdienst speech-dispatcher ist nicht erreichbar "
            "(Pakete speech-dispatcher und speech-dispatcher-espeak-ng)");
    case Sprachmangel::KeineStimme:
        return QStringLiteral(
            "Der Sprachdienst speech-dispatcher hat keine Stimme "
            "(Pakete speech-dispatcher-espeak-ng und espeak-ng)");
    case Sprachmangel::KeineDeutscheStimme:
        return QStringLiteral(
            "Der Sprachdienst speech-dispatcher hat keine deutsche Stimme "
            "(Pakete speech-dispatcher-espeak-ng und espeak-ng)");
    case Sprachmangel::KeineAntwort:
        return QStringLiteral(
            "Der Sprachdienst speech-dispatcher antwortet nicht "
            "(Paket speech-dispatcher; läuft der Tondienst, etwa PulseAudio?)");
    case Sprachmangel::KeinStimmwerk:
        return QStringLiteral(
            "Das Sprachmodul des Spiels, liblesoplan-stimmwerk.so, fehlt oder lässt sich nicht laden "
            "(Paket lesoplan neu installieren)");
    }
    return {};
}

std::optional<Sprachmangel> beurteilen(const Sprachbefund& befund)
{
    if (!befund.modulVorhanden) {
        return Sprachmangel::KeinModul;
    }
    if (!befund.dienstErreichbar) {
        return Sprachmangel::KeinDienst;
    }
    if (befund.sprachen.isEmpty()) {
        return Sprachmangel::KeineStimme;
    }
    if (befund.deutscheStimmen == 0) {
        return Sprachmangel::KeineDeutscheStimme;
    }
    return std::nullopt;
}

QLocale deutscheSprache(const QList<QLocale>& verfuegbar, const QLocale& desktop)
{
    if (desktop.language() == QLocale::German && verfuegbar.contains(desktop)) {
        return desktop;
    }
    const QLocale deutschland(QLocale::German, QLocale::Germany);
    if (verfuegbar.contains(deutschland)) {
        return deutschland;
    }
    const auto deutsch = std::find_if(verfuegbar.begin(), verfuegbar.end(),
                                      [](const QLocale& sprache) { return sprache.language() == QLocale::German; });
    return deutsch != verfuegbar.end() ? *deutsch : QLocale::c();
}
