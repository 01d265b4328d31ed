// Errors that leave an event handler are shown in the standard error box,
// and the program goes on.

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include <stdexcept>

#include "Anwendung.h"
#include "FensterHilfen.h"

class Anwendung : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void titleIsTheProgramNameWithOnlyItsFirstLetterInCapitals_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("titel");
        QTest::newRow("as installed") << "lesoplan" << "Lesoplan";
        QTest::newRow("shouting") << "LESOPLAN" << "Lesoplan";
        QTest::newRow("one letter") << "l" << "L";
        QTest::newRow("umlaut") << "übung" << "Übung";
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
        QPushButton knopf(QStringLiteral("x"));
        int klicks = 0;
        connect(&knopf, &QPushButton::clicked, &knopf, [&klicks] {
            if (++klicks == 1) {
                throw std::runtime_error("Kann Datei /tmp/x nicht öffnen");
            }
        });
        knopf.show();
        QVERIFY(QTest::qWaitForWindowExposed(&knopf));

        Fehlerbox gesehen;
        naechstenDialogBeantworten([&gesehen](QWidget* dialog) { fehlerboxBeantworten(dialog, gesehen); });
        QTest::mouseClick(&knopf, Qt::LeftButton);
        QTRY_COMPARE(gesehen.text, QStringLiteral("Kann Datei /tmp/x nicht öffnen."));
        QCOMPARE(gesehen.titel, QStringLiteral("Lesoplan"));
        QCOMPARE(gesehen.symbol, QMessageBox::Critical);
        QCOMPARE(gesehen.knoepfe.size(), 1);

        QTest::mouseClick(&knopf, Qt::LeftButton);
        QCOMPARE(klicks, 2);
    }
};

int main(int argc, char** argv)
{
    LesoplanAnwendung anwendung(argc, argv);
    Anwendung test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_anwendung.moc"
