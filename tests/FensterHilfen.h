// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Small helpers shared by the window tests.

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <sys/resource.h>

#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "Skriptzufall.h"

// The most memory the process has held so far, in KiB.
inline long hoechsterSpeicher()
{
    rusage verbrauch{};
    getrusage(RUSAGE_SELF, &verbrauch);
    return verbrauch.ru_maxrss;
}

// Waits for the next modal dialog to open and hands it to `antwort`.
inline void naechstenDialogBeantworten(std::function<void(QWidget*)> antwort)
{
    auto* warten = new QTimer(qApp);
    warten->setInterval(5);
    QObject::connect(warten, &QTimer::timeout, warten, [warten, antwort = std::move(antwort)] {
        if (QWidget* dialog = QApplication::activeModalWidget(); dialog != nullptr && dialog->isVisible()) {
            warten->stop();
            warten->deleteLater();
            antwort(dialog);
        }
    });
    warten->start();
}

inline void okDruecken(QWidget* dialog)
{
    auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("OKButton"));
    QVERIFY(ok != nullptr);
    QTest::mouseClick(ok, Qt::LeftButton);
}

// What an error box showed, taken down before its OK button is pressed.
struct Fehlerbox {
    QString text;
    QString titel;
    QMessageBox::Icon symbol = QMessageBox::NoIcon;
    QStringList knoepfe;
};

inline void fehlerboxBeantworten(QWidget* dialog, Fehlerbox& gesehen)
{
    auto* box = qobject_cast<QMessageBox*>(dialog);
    QVERIFY(box != nullptr);
    gesehen.text = box->text();
    gesehen.titel = box->windowTitle();
    gesehen.symbol = box->icon();
    for (const QAbstractButton* knopf : box->buttons()) {
        gesehen.knoepfe << knopf->text();
    }
    box->button(QMessageBox::Ok)->click();
}

// The game's random source from a script, played over and over. A draw the
// script cannot give ends the test at once, with the reason: thrown, it
// would only reach the game's error box.
inline std::function<int(int)> skriptQuelle(std::vector<int> wuerfe)
{
    return [skript = Skriptzufall(std::move(wuerfe), true)](int grenze) mutable {
        try {
            return skript(grenze);
        } catch (const std::logic_error& fehler) {
            qFatal("%s", fehler.what());
        }
    };
}

// Draws that make the generator give 12000305: length 3 + 3 + 2, zero budget
// 4, first digit 1, then the digits 2, 3 and 5 at places 2, 6 and 8.
inline const std::vector<int> Aufgabe12000305 = {3, 3, 4, 0, 0, 1, 4, 2, 6, 4};
// ... and 40705: length 1 + 2 + 2, budget 2, first digit 4, 7 at 3, 5 at 5.
inline const std::vector<int> Aufgabe40705 = {1, 2, 2, 3, 1, 6, 3, 4};
// 12000305 first, then 40705.
inline const std::vector<int> ZweiAufgaben = [] {
    std::vector<int> beide = Aufgabe12000305;
    beide.insert(beide.end(), Aufgabe40705.begin(), Aufgabe40705.end());
    return beide;
}();
