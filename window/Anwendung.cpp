// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Anwendung.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QTranslator>

#include <exception>

QString Anwendungstitel()
{
    const QString name = QCoreApplication::applicationName().toLower();
    return name.left(1).toUpper() + name.mid(1);
}

void fehlerZeigen(const QString& meldung, QWidget* eltern)
{
    QMessageBox box(QMessageBox::Critical, Anwendungstitel(), meldung + QLatin1Char('.'), QMessageBox::Ok, eltern);
    box.setObjectName(QStringLiteral("Fehlermeldung"));
    box.exec();
}

LesoplanAnwendung::LesoplanAnwendung(int& argc, char** argv) : QApplication(argc, argv)
{
    // The game speaks German whatever the user's locale, and so must Qt's
    // own words in it: the context menus of the fields and scroll bars.
    auto* qtDeutsch = new QTranslator(this);
    if (qtDeutsch->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        installTranslator(qtDeutsch);
    }
}

bool LesoplanAnwendung::notify(QObject* empfaenger, QEvent* ereignis)
{
    try {
        return QApplication::notify(empfaenger, ereignis);
    } catch (const std::exception& fehler) {
        fehlerZeigen(QString::fromUtf8(fehler.what()));
    } catch (...) {
        fehlerZeigen(QStringLiteral("Unbekannter Fehler"));
    }
    return false;
}
