// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Errors that leave an event handler are shown in the standard error box,
// and the program goes on.

#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QtTest>

#include <cstdlib>
#include <stdexcept>

#include "Anwendung.h"
#include "FensterHilfen.h"
#include "TAboutBox.h"
#include "TForm1.h"

// Throws out of its first handled event, as a failing handler does. Qt's
// own event delivery is not exception safe (a throwing mouse handler leaks
// Qt's copy of the event), so the error comes from an event of our own.
class Werfer : public QObject {
public:
    bool event(QEvent* ereignis) override
    {
        if (ereignis->type() != QEvent::User) {
            return QObject::event(ereignis);
        }
        if (++ereignisse_ == 1) {
            throw std::runtime_error("Kann Datei /tmp/x nicht öffnen");
        }
        return true;
    }

    [[nodiscard]] int ereignisse() const { return ereignisse_; }

private:
    int ereignisse_ = 0;
};

// The entries of the context menu that `feld` opens, taken down before
// the menu is closed again. Some fields open it and return, some wait in it.
QStringList kontextmenue(QWidget* feld)
{
    QStringList eintraege;
    auto* warten = new QTimer(qApp);
    warten->setInterval(5);
    QObject::connect(warten, &QTimer::timeout, warten, [warten, &eintraege] {
        if (auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            warten->stop();
            warten->deleteLater();
            for (const QAction* eintrag : menue->actions()) {
                if (!eintrag->isSeparator()) {
                    eintraege << eintrag->text();
                }
            }
            menue->close();
        }
    });
    warten->start();
    const QPoint mitte = feld->rect().center();
    QContextMenuEvent ereignis(QContextMenuEvent::Mouse, mitte, feld->mapToGlobal(mitte));
    QCoreApplication::sendEvent(feld, &ereignis);
    static_cast<void>(QTest::qWaitFor([&eintraege] { return !eintraege.isEmpty(); }, 2000));
    return eintraege;
}

// How many threads Qt's pool has started in this process so far.
int faedenVonQtsPool()
{
    int faeden = 0;
    for (const QFileInfo& faden :
         QDir(QStringLiteral("/proc/self/task")).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile name(faden.filePath() + QStringLiteral("/comm"));
        if (name.open(QIODevice::ReadOnly) && name.readAll().trimmed() == "Thread (pooled)") {
            ++faeden;
        }
    }
    return faeden;
}

// Whether Qt's German translation is read into this process.
bool qtsWorteGeladen()
{
    QFile karte(QStringLiteral("/proc/self/maps"));
    return karte.open(QIODevice::ReadOnly) && karte.readAll().contains("qtbase_de.qm");
}

class Anwendung : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void titleIsTheProgramNameWithOnlyItsFirstLetterInCapitals_data()
    {
        // clang-format off
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("titel");
        QTest::newRow("as installed") << "lesoplan" << "Lesoplan";
        QTest::newRow("shouting") << "LESOPLAN" << "Lesoplan";
        QTest::newRow("one letter") << "l" << "L";
        QTest::newRow("umlaut") << "übung" << "Übung";
        // clang-format on
    }
    void titleIsTheProgramNameWithOnlyItsFirstLetterInCapitals()
    {
        QFETCH(QString, name);
        QFETCH(QString, titel);
        const QString vorher = QCoreApplication::applicationName();
        QCoreApplication::setApplicationName(name);
        QCOMPARE(Anwendungstitel(), titel);
        QCoreApplication::setApplicationName(vorher);
    }

    // Before a game starts, which may load the voice in a thread of its
    // own: the task box's scroll bar is tall enough for Qt to share out
    // its fill, and each thread of the pool stays for the whole run.
    void drawingTheWindowsStartsOneThreadOfQtsPoolAtMost()
    {
        TForm1 form;
        TAboutBox ueber(&form);
        QVERIFY(!form.grab().isNull() && !ueber.grab().isNull());
        QCOMPARE_LE(faedenVonQtsPool(), 1);
    }

    // First, before anything asks for Qt's own words: the game's windows,
    // made and drawn, leave Qt's translation on the disk.
    void qtsWordsAreReadOnlyWhenFirstAskedFor()
    {
        QVERIFY(!qtsWorteGeladen());
        TForm1 form;
        TAboutBox ueber(&form);
        form.show();
        ueber.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ueber));
        QVERIFY(!form.grab().isNull() && !ueber.grab().isNull());
        QVERIFY(!qtsWorteGeladen());
        QCOMPARE(QCoreApplication::translate("QLineEdit", "&Copy"), QStringLiteral("&Kopieren"));
        QVERIFY(qtsWorteGeladen());
    }

    void anErrorInAHandlerIsShownAndTheProgramGoesOn()
    {
        QCoreApplication::setApplicationName(QStringLiteral("lesoplan"));
        Werfer werfer;

        Fehlerbox gesehen;
        naechstenDialogBeantworten([&gesehen](QWidget* dialog) { fehlerboxBeantworten(dialog, gesehen); });
        QCoreApplication::postEvent(&werfer, new QEvent(QEvent::User));
        QTRY_COMPARE(gesehen.text, QStringLiteral("Kann Datei /tmp/x nicht öffnen."));
        QCOMPARE(gesehen.titel, QStringLiteral("Lesoplan"));
        QCOMPARE(gesehen.symbol, QMessageBox::Critical);
        QCOMPARE(gesehen.knoepfe.size(), 1);

        QCoreApplication::postEvent(&werfer, new QEvent(QEvent::User));
        QTRY_COMPARE(werfer.ereignisse(), 2);
    }

    // Qt's own words in the window are German too, though the test runs
    // in an English locale.
    void qtsMenusInTheWindowAreGermanWhateverTheLocale_data()
    {
        // clang-format off
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QStringList>("eintraege");
        QTest::newRow("answer field") << "MaskEdit1" << QStringList{
            QStringLiteral("&Rückgängig\tStrg+Z"), QStringLiteral("Wieder&herstellen\tStrg+Y"),
            QStringLiteral("&Ausschneiden\tStrg+X"), QStringLiteral("&Kopieren\tStrg+C"),
            QStringLiteral("Einf&ügen\tStrg+V"), QStringLiteral("Löschen"), QStringLiteral("Alles auswählen\tStrg+A")};
        QTest::newRow("task box") << "Memo1" << QStringList{
            QStringLiteral("&Kopieren\tStrg+C"), QStringLiteral("Alles auswählen\tStrg+A")};
        QTest::newRow("scroll bar of the task box") << "scroll bar" << QStringList{
            QStringLiteral("Hierher scrollen"), QStringLiteral("Anfang"), QStringLiteral("Ende"),
            QStringLiteral("Eine Seite nach oben"), QStringLiteral("Eine Seite nach unten"),
            QStringLiteral("Nach oben scrollen"), QStringLiteral("Nach unten scrollen")};
        // clang-format on
    }
    void qtsMenusInTheWindowAreGermanWhateverTheLocale()
    {
        QFETCH(QString, feld);
        QFETCH(QStringList, eintraege);
        QCOMPARE(QLocale::system().language(), QLocale::English);
        TForm1 form;
        auto* memo = form.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
        // The task box takes the mouse in its viewport, as every scroll area.
        QWidget* ziel = feld == QLatin1String("scroll bar") ? memo->verticalScrollBar()
                        : feld == QLatin1String("Memo1")    ? memo->viewport()
                                                            : form.findChild<QWidget*>(feld);
        QVERIFY(ziel != nullptr);
        QCOMPARE(kontextmenue(ziel), eintraege);
    }
};

int main(int argc, char** argv)
{
    // A machine set up in English; the game has to bring its German along.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        setenv(name, "en_US.UTF-8", 1);
    }
    setenv("LANGUAGE", "en", 1);
    LesoplanAnwendung anwendung(argc, argv);
    Anwendung test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_anwendung.moc"
