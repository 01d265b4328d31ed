// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The area below the game with a form's widget of its own, in a window of
// its own: the window grows for what is shown by the classic margins, at
// every factor of its scale, and is as it was once it goes.

#include <QBoxLayout>
#include <QLabel>
#include <QtTest>

#include <memory>
#include <string>
#include <vector>

#include "Fenstermassstab.h"
#include "Rueckmeldeflaeche.h"

namespace {

struct Satz {
    std::string text;
    friend bool operator==(const Satz&, const Satz&) = default;
};

// One label for the part `Satz`, counting how often it was set.
class Satzanzeige : public Rueckmeldeanzeigefuer<Satz> {
public:
    explicit Satzanzeige(int& gesetzt) : gesetzt_(gesetzt) {}
    [[nodiscard]] bool gebaut() const override { return label != nullptr; }
    std::vector<QWidget*> bauen(QWidget& fenster, QBoxLayout& spalte) override
    {
        label = new QLabel(&fenster);
        label->setObjectName(QStringLiteral("Satz"));
        label->setWordWrap(true);
        label->hide();
        spalte.addWidget(label);
        return {label};
    }
    void verbergen() override
    {
        if (label != nullptr) {
            label->hide();
        }
    }
    [[nodiscard]] bool sichtbar() const override { return label != nullptr && label->isVisible(); }

protected:
    void darstellen(const Satz& teil) override
    {
        ++gesetzt_;
        label->setText(QString::fromStdString(teil.text));
        label->show();
    }

private:
    int& gesetzt_;
    QLabel* label = nullptr;
};

lesoplan::Rueckmeldeteile mitSatz(const std::string& text)
{
    lesoplan::Rueckmeldeteile teile;
    teile.setzen(Satz{text});
    return teile;
}

} // namespace

class Rueckmeldeflaechentest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void growsTheWindowByTheClassicMarginsAtEveryFactor()
    {
        QWidget fenster;
        fenster.setFixedSize(300, 200);
        std::unique_ptr<Fenstermassstab> massstab;
        int gesetzt = 0;
        Rueckmeldeflaeche::Anzeigen anzeigen;
        anzeigen.push_back(std::make_unique<Satzanzeige>(gesetzt));
        Rueckmeldeflaeche flaeche(
            fenster, [&massstab] { return massstab.get(); }, std::move(anzeigen));
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));

        // Nothing to show: nothing made, the window as it is.
        QVERIFY(!flaeche.zeigen({}));
        QVERIFY(fenster.findChild<QLabel*>() == nullptr);
        QCOMPARE(fenster.size(), QSize(300, 200));

        QVERIFY(flaeche.zeigen(mitSatz("Ziffer falsch.")));
        auto* label = fenster.findChild<QLabel*>(QStringLiteral("Satz"));
        QVERIFY(label != nullptr && label->isVisible());
        const int zeile = label->heightForWidth(300 - 16);
        QCOMPARE(label->geometry(), QRect(8, 200 + 6, 300 - 16, zeile));
        QCOMPARE(fenster.size(), QSize(300, 200 + 6 + zeile + 8));
        QCOMPARE(gesetzt, 1);
        // The same part again changes nothing.
        QVERIFY(!flaeche.zeigen(mitSatz("Ziffer falsch.")));
        QCOMPARE(gesetzt, 1);

        // Drawn twice as large, the margins and the text grow with it.
        massstab = std::make_unique<Fenstermassstab>(fenster);
        flaeche.umGroesse([&massstab] { massstab->setzen(2); });
        QVERIFY(label->isVisible());
        const int doppelt = label->heightForWidth(600 - 32);
        QVERIFY(doppelt > zeile);
        QCOMPARE(label->geometry(), QRect(16, 400 + 12, 600 - 32, doppelt));
        QCOMPARE(fenster.size(), QSize(600, 400 + 12 + doppelt + 16));

        // Gone, the window is as large as its factor makes it.
        QVERIFY(!flaeche.zeigen({}));
        QVERIFY(label->isHidden());
        QCOMPARE(fenster.size(), QSize(600, 400));
        flaeche.umGroesse([&massstab] { massstab->setzen(1); });
        QCOMPARE(fenster.size(), QSize(300, 200));
    }
};

QTEST_MAIN(Rueckmeldeflaechentest)
#include "tst_rueckmeldeflaeche.moc"
