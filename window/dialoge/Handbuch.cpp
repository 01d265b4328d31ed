// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Handbuch.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QShortcut>
#include <QStandardPaths>
#include <QUrl>
#include <QWidget>

#include "Meldungsfenster.h"

QString handbuchPfad()
{
    QString nebenan = QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                                      QStringLiteral(LESOPLAN_HANDBUCH_RELATIV));
    if (QFileInfo(nebenan).isFile()) {
        return nebenan;
    }
    return QStringLiteral(LESOPLAN_HANDBUCH_INSTALLIERT);
}

namespace {
// Where the window system's own way finds no browser (Qt's offscreen and
// some minimal platforms have none), the desktop's opener still may.
bool mitXdgOpen(const QString& pfad)
{
    const QString oeffner = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    return !oeffner.isEmpty() &&
           QProcess::startDetached(oeffner, {QString::fromLatin1(QUrl::fromLocalFile(pfad).toEncoded())});
}
} // namespace

void handbuchOeffnen(QWidget* eltern)
{
    const QString pfad = handbuchPfad();
    QString text;
    if (!QFileInfo(pfad).isFile()) {
        text = QStringLiteral("Das Handbuch ist nicht installiert. Es gehört nach „%1“.").arg(pfad);
    } else if (!QDesktopServices::openUrl(QUrl::fromLocalFile(pfad)) && !mitXdgOpen(pfad)) {
        text = QStringLiteral("Es gibt keinen Browser, der das Handbuch öffnet. Es liegt in „%1“.").arg(pfad);
    } else {
        return;
    }
    QMessageBox box(QMessageBox::Information, QStringLiteral("Handbuch"), text, QMessageBox::Ok, eltern);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    meldungVorlesbar(box);
    box.exec();
}

void handbuchTasteAnbinden(QWidget* fenster)
{
    auto* taste = new QShortcut(QKeySequence(Qt::Key_F1), fenster);
    QObject::connect(taste, &QShortcut::activated, fenster, [fenster] { handbuchOeffnen(fenster); });
}
