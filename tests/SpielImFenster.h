// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The main window with its about dialog, as the window tests drive it.

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

#include <cstdint>
#include <memory>
#include <vector>

#include "FensterHilfen.h"
#include "TAboutBox.h"
#include "TForm1.h"
#include "Zufallsgenerator.h"

// Where the game looks for its settings file: beside the test program.
inline QString ablagePfad()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/ABLAGE.INI");
}

// Removes whatever a test left there under that name.
inline void ablageEntfernen()
{
    QFile::remove(ablagePfad());
    QDir(ablagePfad()).removeRecursively();
}

// Before a test's first window: the program's name, which the game's
// messages carry; a cursor that does not blink, since two grabs of the same
// window would differ; and no settings file left behind by another test.
inline void fenstertestVorbereiten()
{
    QCoreApplication::setApplicationName(QStringLiteral("lesoplan"));
    QApplication::setCursorFlashTime(0);
    ablageEntfernen();
}

// The main window with its about dialog, drawing tasks from a script or
// from the game's own kind of random source with a fixed seed, so that every
// run of a test sees the same tasks.
class Spiel {
public:
    struct Startwert {
        std::uint32_t wert;
    };

    explicit Spiel(Startwert keim) : Spiel(Skript{})
    {
        auto zufall = std::make_shared<lesoplan::Zufallsgenerator>();
        zufall->saeen(keim.wert);
        form.zufallsquelleSetzen([zufall](int grenze) { return (*zufall)(grenze); });
    }
    explicit Spiel(std::vector<int> skript = Aufgabe12000305) : Spiel(Skript{})
    {
        form.zufallsquelleSetzen(skriptQuelle(std::move(skript)));
    }
    Spiel(const Spiel&) = delete;
    Spiel& operator=(const Spiel&) = delete;

    // Shows the window and answers the about dialog that the first
    // activation opens.
    [[nodiscard]] bool starten()
    {
        naechstenDialogBeantworten(okDruecken);
        form.show();
        form.activateWindow();
        return QTest::qWaitForWindowActive(&form) && QTest::qWaitFor([this] { return !form.zahl().leer(); }) &&
               QTest::qWaitFor([this] { return QApplication::activeWindow() == &form; });
    }

    // Starts when the activation is to report an error after the about
    // dialog; gives back what the error box showed.
    Fehlerbox startenMitFehler()
    {
        Fehlerbox gesehen;
        naechstenDialogBeantworten([&gesehen](QWidget* ueber) {
            okDruecken(ueber);
            naechstenDialogBeantworten([&gesehen](QWidget* dialog) { fehlerboxBeantworten(dialog, gesehen); });
        });
        form.show();
        form.activateWindow();
        // The caller checks what came of it; the wait only ends early.
        static_cast<void>(QTest::qWaitFor([&] { return !form.zahl().leer() && !gesehen.text.isEmpty(); }));
        return gesehen;
    }

    template <typename T>
    T* kind(const char* name)
    {
        return form.findChild<T*>(QString::fromLatin1(name));
    }
    QLineEdit* antwort() { return kind<QLineEdit>("MaskEdit1"); }
    Wortfeld* wortfeld() { return kind<Wortfeld>("Wortfeld"); }
    // Where the pupil types: the classic field, or the writing exercise's.
    QWidget* antwortfeld()
    {
        return wortfeld()->isVisible() ? static_cast<QWidget*>(wortfeld()) : static_cast<QWidget*>(antwort());
    }
    QString antwortText() { return wortfeld()->isVisible() ? wortfeld()->text() : antwort()->text(); }
    int antwortgrenze() { return wortfeld()->isVisible() ? wortfeld()->maxLength() : antwort()->maxLength(); }
    void antwortLeeren()
    {
        if (wortfeld()->isVisible()) {
            wortfeld()->clear();
        } else {
            antwort()->clear();
        }
    }
    QPushButton* ok() { return kind<QPushButton>("BuOk"); }
    QPushButton* zufall() { return kind<QPushButton>("BuZufall"); }
    QPushButton* zeigen() { return kind<QPushButton>("BuZeigen"); }
    QString text(const char* label) { return kind<QLabel>(label)->text(); }
    QString memo() { return kind<QPlainTextEdit>("Memo1")->toPlainText(); }
    [[nodiscard]] QString zahl() const { return QString::fromStdString(form.zahl().alsUtf8()); }

    void antworten(const QString& text)
    {
        antwortLeeren();
        QTest::keyClicks(antwortfeld(), text);
        QTest::mouseClick(ok(), Qt::LeftButton);
    }

    TAboutBox info;
    TForm1 form;

private:
    struct Skript {};
    explicit Spiel(Skript /*unused*/) { form.infofensterSetzen(&info); }
};
