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

void festhalten(QtMsgType art, const QMessageLogContext& zusammenhang, const QString& text)
{
    if (art != QtFatalMsg) {
        gehalteneMeldungen << qFormatLogMessage(art, zusammenhang, text);
        return;
    }
    std::string anzeige;
    if (const std::string x11 = variable("DISPLAY"); !x11.empty()) {
        anzeige = " «" + x11 + "» (DISPLAY)";
    } else if (const std::string wayland = variable("WAYLAND_DISPLAY"); !wayland.empty()) {
        anzeige = " «" + wayland + "» (WAYLAND_DISPLAY)";
    }
    std::fprintf(stderr, "lesoplan: Kann die Anzeige%s nicht öffnen. %s\n", anzeige.c_str(), Braucht.data());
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
    qInstallMessageHandler(festhalten);
}

Anzeigewache::~Anzeigewache()
{
    qInstallMessageHandler(nullptr);
    for (const QString& meldung : gehalteneMeldungen) {
        std::fprintf(stderr, "%s\n", qPrintable(meldung));
    }
    gehalteneMeldungen.clear();
}
