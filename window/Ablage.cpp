// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Ablage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <array>
#include <string_view>

namespace {
constexpr std::size_t LaengsteZeile = 4095;

[[noreturn]] void nichtLesbar(const QString& pfad)
{
    throw Dateifehler(QStringLiteral("Kann Datei %1 nicht öffnen").arg(QDir::toNativeSeparators(pfad)).toStdString());
}
} // namespace

void ablageDurchlesen(const QString& pfad)
{
    const QFileInfo info(pfad);
    if (!info.exists()) {
        return;
    }
    // Only a plain file has an end: a pipe would hold up the start until
    // someone writes to it, and a device such as /dev/urandom never ends.
    if (!info.isFile()) {
        nichtLesbar(pfad);
    }
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) {
        nichtLesbar(pfad);
    }
    // One line at a time through a fixed buffer, so that a huge file costs
    // no more memory than a small one.
    std::array<char, LaengsteZeile + 2> zeile{};
    while (!datei.atEnd()) {
        const qint64 gelesen = datei.readLine(zeile.data(), static_cast<qint64>(zeile.size()));
        if (gelesen < 0) {
            nichtLesbar(pfad);
        }
        const std::string_view teil(zeile.data(), static_cast<std::size_t>(gelesen));
        if (teil.size() > LaengsteZeile && teil.back() != '\n') {
            throw Dateifehler("Zeile zu lang");
        }
    }
}
