// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Small helpers shared by the window tests.

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QLabel>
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

// That no dialog opens: a dialog that comes late is as wrong as one that
// comes at once, so a wait of some milliseconds and a look proves nothing.
// The watch begins when it is made and sees every dialog shown from then
// on, however briefly; bisZurFrist() lets the game run until the deadline
// and fails early if one came, and a dialog that comes after the deadline,
// while the watch lasts, still fails the test when the watch ends. Each
// dialog is closed at once, so that none keeps the test waiting.
class OhneDialog : public QObject {
public:
    OhneDialog() { QCoreApplication::instance()->installEventFilter(this); }
    ~OhneDialog() override
    {
        QCoreApplication::instance()->removeEventFilter(this);
        if (!gesehen_.isEmpty()) {
            QTest::qFail(qPrintable(QStringLiteral("Ein Dialog erschien: ") + gesehen_.join(QStringLiteral(" | "))),
                         __FILE__, __LINE__);
        }
    }
    OhneDialog(const OhneDialog&) = delete;
    OhneDialog& operator=(const OhneDialog&) = delete;
    OhneDialog(OhneDialog&&) = delete;
    OhneDialog& operator=(OhneDialog&&) = delete;

    // Lets the game run until the deadline, or until a dialog shows.
    // Long enough for what the game does after a queued signal or a timer
    // of its own; the watch goes on afterwards.
    [[nodiscard]] bool bisZurFrist(int millisekunden = 250)
    {
        const QDeadlineTimer frist(millisekunden);
        while (gesehen_.isEmpty() && !frist.hasExpired()) {
            QTest::qWait(5);
        }
        return gesehen_.isEmpty();
    }

    // The dialogs seen so far, each as its title and text.
    [[nodiscard]] QString gesehen() const { return gesehen_.join(QStringLiteral(" | ")); }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        auto* fenster = qobject_cast<QWidget*>(objekt);
        if (ereignis->type() == QEvent::Show && fenster != nullptr && fenster->isWindow() &&
            (qobject_cast<QDialog*>(fenster) != nullptr || fenster->isModal())) {
            auto* box = qobject_cast<QMessageBox*>(fenster);
            gesehen_ << fenster->windowTitle() + QStringLiteral(": ") + (box != nullptr ? box->text() : QString());
            QMetaObject::invokeMethod(fenster, &QWidget::close, Qt::QueuedConnection);
        }
        return false;
    }

private:
    QStringList gesehen_;
};

// What an error box showed, taken down before its OK button is pressed.
struct Fehlerbox {
    QString text;
    QString titel;
    QMessageBox::Icon symbol = QMessageBox::NoIcon;
    QStringList knoepfe;
    // What a screen reader is given of the text.
    QString vorgelesen;
};

inline void fehlerboxBeantworten(QWidget* dialog, Fehlerbox& gesehen)
{
    auto* box = qobject_cast<QMessageBox*>(dialog);
    QVERIFY(box != nullptr);
    gesehen.text = box->text();
    gesehen.titel = box->windowTitle();
    gesehen.symbol = box->icon();
    if (const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        gesehen.vorgelesen = QAccessible::queryAccessibleInterface(const_cast<QLabel*>(label))->text(QAccessible::Name);
    }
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

// The window's own named controls that are shown (none of Qt's inner parts).
inline std::vector<QWidget*> gezeigte(QWidget& fenster)
{
    std::vector<QWidget*> ergebnis;
    for (QWidget* widget : fenster.findChildren<QWidget*>()) {
        if (widget->window() == &fenster && widget->isVisible() && !widget->objectName().isEmpty() &&
            !widget->objectName().startsWith(QStringLiteral("qt_"))) {
            ergebnis.push_back(widget);
        }
    }
    return ergebnis;
}
