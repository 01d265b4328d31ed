// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Anzeige.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

constexpr std::string_view Braucht = "Das Spiel braucht eine grafische Oberfläche.";

std::string variable(const char* name)
{
    const char* wert = std::getenv(name);
    return wert != nullptr ? std::string(wert) : std::string();
}

// The platform names Qt will try, in the form of QT_QPA_PLATFORM; empty
// for Qt's own choice.
std::string plattformen(int argc, char** argv)
{
    for (int i = 1; i + 1 < argc; ++i) {
        std::string_view argument = argv[i];
        if (argument.starts_with("--")) {
            argument.remove_prefix(1);
        }
        if (argument == "-platform") {
            return argv[i + 1];
        }
    }
    return variable("QT_QPA_PLATFORM");
}

QStringList gehalteneMeldungen;

// « «:0» (DISPLAY)», or nothing when no display is named.
std::string anzeigename()
{
    if (const std::string x11 = variable("DISPLAY"); !x11.empty()) {
        return " «" + x11 + "» (DISPLAY)";
    }
    if (const std::string wayland = variable("WAYLAND_DISPLAY"); !wayland.empty()) {
        return " «" + wayland + "» (WAYLAND_DISPLAY)";
    }
    return {};
}

} // namespace

void ohneMittelBeenden()
{
    std::fprintf(stderr,
                 "lesoplan: Das Spiel kann nicht laufen: Das System gibt ihm nicht genug Speicher "
                 "oder Prozesse.\n");
    std::_Exit(1);
}

namespace {

[[noreturn]] void verbindungAbgebrochen()
{
    std::fprintf(stderr,
                 "lesoplan: Die Verbindung zur Anzeige%s ist abgebrochen, das Spiel endet. Sobald die "
                 "grafische Oberfläche wieder läuft, lässt es sich neu starten.\n",
                 anzeigename().c_str());
    std::_Exit(1);
}

QtMessageHandler qtsAusgabe = nullptr;
bool festhaltend = false;

void festhalten(QtMsgType art, const QMessageLogContext& zusammenhang, const QString& text)
{
    // Qt only warns, and what the thread was to do never happens: without
    // the thread that reads the display no window comes, and a picture
    // drawn in parts waits for ever for the missing one.
    if (text.startsWith(QLatin1String("QThread::start: Thread creation error"))) {
        ohneMittelBeenden();
    }
    // The X server has gone, or its connection was cut: Qt warns in English
    // and ends the program. The game ends at once, with the German words,
    // whatever threads are still at work.
    if (text.startsWith(QLatin1String("The X11 connection broke"))) {
        verbindungAbgebrochen();
    }
    if (!festhaltend) {
        qtsAusgabe(art, zusammenhang, text);
        return;
    }
    if (art != QtFatalMsg) {
        gehalteneMeldungen << qFormatLogMessage(art, zusammenhang, text);
        return;
    }
    std::fprintf(stderr, "lesoplan: Kann die Anzeige%s nicht öffnen. %s\n", anzeigename().c_str(), Braucht.data());
    std::_Exit(1);
}

} // namespace

std::optional<std::string> fehlendeAnzeige(int argc, char** argv)
{
    const std::string gewaehlt = plattformen(argc, argv);
    // Qt's own choice is X11, or Wayland where the session is one.
    const QStringList liste =
        QString::fromStdString(gewaehlt.empty() ? "xcb;wayland" : gewaehlt).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    QStringList fehlend;
    for (const QString& eintrag : liste) {
        const QString name = eintrag.section(QLatin1Char(':'), 0, 0).trimmed();
        if (name == QLatin1String("xcb")) {
            if (!variable("DISPLAY").empty()) {
                return std::nullopt;
            }
            fehlend << QStringLiteral("DISPLAY (X11)");
        } else if (name.startsWith(QLatin1String("wayland"))) {
            if (!variable("WAYLAND_DISPLAY").empty()) {
                return std::nullopt;
            }
            fehlend << QStringLiteral("WAYLAND_DISPLAY (Wayland)");
        } else {
            return std::nullopt; // offscreen, vnc, a framebuffer: Qt will tell
        }
    }
    if (fehlend.isEmpty()) {
        return std::nullopt;
    }
    fehlend.removeDuplicates();
    const QString welche = fehlend.size() == 1
                               ? fehlend.front() + QStringLiteral(" ist nicht gesetzt")
                               : QStringLiteral("weder %1 noch %2 ist gesetzt").arg(fehlend.front(), fehlend.back());
    return "lesoplan: Keine Anzeige gefunden: " + welche.toStdString() + ". " + std::string(Braucht);
}

Anzeigewache::Anzeigewache()
{
    // Stays for the whole run: a thread may fail to start at any time.
    if (qtsAusgabe == nullptr) {
        qtsAusgabe = qInstallMessageHandler(festhalten);
    }
    festhaltend = true;
}

Anzeigewache::~Anzeigewache()
{
    festhaltend = false;
    for (const QString& meldung : gehalteneMeldungen) {
        std::fprintf(stderr, "%s\n", qPrintable(meldung));
    }
    gehalteneMeldungen.clear();
}

Antwortwache::Antwortwache(std::chrono::milliseconds frist)
    : frist_(frist, "lesoplan: Die Anzeige" + anzeigename() + " antwortet nicht. " + std::string(Braucht) + "\n")
{
}

Antwortwache::~Antwortwache() = default;
