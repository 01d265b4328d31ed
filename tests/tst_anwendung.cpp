// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Errors that leave an event handler are shown in the standard error box,
// and the program goes on.

#include <QMessageBox>
#include <QtTest>

#include <stdexcept>

#include "Anwendung.h"
#include "FensterHilfen.h"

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
};

int main(int argc, char** argv)
{
    LesoplanAnwendung anwendung(argc, argv);
    Anwendung test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_anwendung.moc"
