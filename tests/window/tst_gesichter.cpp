// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The feedback picture, checked pixel by pixel on the grabbed window.

#include <QImage>
#include <QtMath>
#include <QtTest>

#include <vector>

#include "Farben.h"
#include "Leinwand.h"
#include "TForm1.h"

namespace {

const QColor& Gelb = farben::Gelb;

int abstand(const QColor& a, const QColor& b)
{
    return qMax(qAbs(a.red() - b.red()), qMax(qAbs(a.green() - b.green()), qAbs(a.blue() - b.blue())));
}

bool nahe(const QColor& ist, const QColor& soll, int toleranz = 40)
{
    return abstand(ist, soll) <= toleranz;
}

bool dunkel(const QColor& farbe)
{
    return farbe.red() < 110 && farbe.green() < 110 && farbe.blue() < 110;
}

} // namespace

class Gesichter : public QObject {
    Q_OBJECT

private:
    TForm1* form = nullptr;

    QImage bild() { return form->grab().toImage(); }
    QColor punkt(const QImage& aufnahme, int x, int y) { return aufnahme.pixelColor(x, y); }
    QImage bildquadrat() { return bild().copy(44, 334, 82, 82); }

private Q_SLOTS:
    void init()
    {
        form = new TForm1;
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
    }
    void cleanup()
    {
        delete form;
        form = nullptr;
    }

    void questionDiscIsADesktopColouredCircleWithAYellowQuestionMark()
    {
        form->FrageZeichnen();
        const QImage aufnahme = bild();
        const QColor hintergrund = form->palette().color(QPalette::Window);
        for (const QPoint innen : {QPoint(55, 375), QPoint(115, 375), QPoint(85, 407), QPoint(104, 390)}) {
            QVERIFY2(nahe(punkt(aufnahme, innen.x(), innen.y()), farben::Desktop, 8),
                     qPrintable(QStringLiteral("%1,%2").arg(innen.x()).arg(innen.y())));
        }
        // The wide outline reaches two pixels beyond the circle.
        QVERIFY(nahe(punkt(aufnahme, 85, 338), farben::Desktop, 8));
        QVERIFY(nahe(punkt(aufnahme, 85, 335), hintergrund, 8));
        QVERIFY(nahe(punkt(aufnahme, 46, 375), hintergrund, 8));

        int gelbePunkte = 0;
        for (int y = 345; y < 405; ++y) {
            for (int x = 70; x < 100; ++x) {
                gelbePunkte += nahe(punkt(aufnahme, x, y), Gelb, 30) ? 1 : 0;
            }
        }
        QVERIFY2(gelbePunkte > 80, qPrintable(QString::number(gelbePunkte)));
    }

    void smileIsAYellowFaceWithEyesAndALowMouth()
    {
        form->LachenZeichnen();
        const QImage aufnahme = bild();
        QVERIFY(nahe(punkt(aufnahme, 85, 350), Gelb, 8)); // the face
        QVERIFY(dunkel(punkt(aufnahme, 85, 340)));        // its outline
        QVERIFY(dunkel(punkt(aufnahme, 70, 364)));        // left eye's ring
        QVERIFY(nahe(punkt(aufnahme, 70, 370), Gelb, 8)); // ... yellow inside
        QVERIFY(dunkel(punkt(aufnahme, 100, 364)));       // right eye's ring
        QVERIFY(nahe(punkt(aufnahme, 100, 370), Gelb, 8));
        // The mouth's lowest point (85, 395), with the pen two pixels wide.
        QVERIFY(dunkel(punkt(aufnahme, 84, 394)));
        QVERIFY(dunkel(punkt(aufnahme, 85, 394)));
        QVERIFY(nahe(punkt(aufnahme, 85, 398), Gelb, 8));
        QVERIFY(nahe(punkt(aufnahme, 85, 390), Gelb, 8));
        // It ends at (71.58, 383.94) and (98.42, 383.94), and not above.
        QVERIFY(dunkel(punkt(aufnahme, 71, 383)));
        QVERIFY(dunkel(punkt(aufnahme, 98, 383)));
        QVERIFY(nahe(punkt(aufnahme, 70, 380), Gelb, 8));
        QVERIFY(nahe(punkt(aufnahme, 85, 356), Gelb, 8));
    }

    void frownIsAYellowFaceWithAHighMouth()
    {
        form->TrauerZeichnen();
        const QImage aufnahme = bild();
        // The mouth's highest point (85, 380).
        QVERIFY(dunkel(punkt(aufnahme, 84, 379)));
        QVERIFY(dunkel(punkt(aufnahme, 85, 380)));
        QVERIFY(nahe(punkt(aufnahme, 85, 376), Gelb, 8));
        QVERIFY(nahe(punkt(aufnahme, 85, 384), Gelb, 8));
        // Its ends at (98.42, 391.06) and (71.58, 391.06); nothing lower.
        QVERIFY(dunkel(punkt(aufnahme, 98, 391)));
        QVERIFY(dunkel(punkt(aufnahme, 71, 391)));
        QVERIFY(nahe(punkt(aufnahme, 85, 395), Gelb, 8));
        QVERIFY(nahe(punkt(aufnahme, 70, 398), Gelb, 8));
    }

    void aFaceOverTheDiscLeavesAThinRingInTheDesktopColour()
    {
        form->FrageZeichnen();
        form->LachenZeichnen();
        const QImage aufnahme = bild();
        QVERIFY(nahe(punkt(aufnahme, 85, 338), farben::Desktop, 8));
        QVERIFY(nahe(punkt(aufnahme, 85, 411), farben::Desktop, 8));
        QVERIFY(nahe(punkt(aufnahme, 48, 375), farben::Desktop, 8));
        QVERIFY(dunkel(punkt(aufnahme, 85, 340)));
        QVERIFY(nahe(punkt(aufnahme, 78, 350), Gelb, 8)); // the question mark is gone
    }

    void eachPictureCoversTheOneBefore()
    {
        form->LachenZeichnen();
        const QImage lachen = bildquadrat();
        form->TrauerZeichnen();
        const QImage trauer = bildquadrat();
        form->TrauerZeichnen();
        QCOMPARE(bildquadrat(), trauer); // a second frown looks the same
        form->LachenZeichnen();
        QCOMPARE(bildquadrat(), lachen); // no trace of the frown

        form->FrageZeichnen();
        const QImage frage = bildquadrat();
        form->TrauerZeichnen();
        form->FrageZeichnen();
        QCOMPARE(bildquadrat(), frage); // the disc hides any face
    }

    void thePictureSurvivesARepaint()
    {
        form->TrauerZeichnen();
        const QImage vorher = bildquadrat();
        form->hide();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        form->repaint();
        QCOMPARE(bildquadrat(), vorher);
        QVERIFY(dunkel(bild().pixelColor(85, 380)));
    }

    void theQuestionMarkIsDrawnFortyPointsHighAtTheScreenResolution()
    {
        form->FrageZeichnen();
        const QImage aufnahme = bild();
        QRect gelb;
        for (int y = 336; y < 414; ++y) {
            for (int x = 46; x < 124; ++x) {
                if (nahe(punkt(aufnahme, x, y), Gelb, 60)) {
                    gelb |= QRect(x, y, 1, 1);
                }
            }
        }
        // The glyph as the window's face draws it at 40 points, 53 pixels
        // on a screen of 96 dots per inch.
        QFont schrift = form->font();
        schrift.setPixelSize(qRound(40.0 * form->logicalDpiY() / 72.0));
        const QRect soll = QFontMetrics(schrift).tightBoundingRect(QStringLiteral("?"));
        QVERIFY2(qAbs(gelb.height() - soll.height()) <= 2 && qAbs(gelb.width() - soll.width()) <= 2,
                 qPrintable(QStringLiteral("drawn %1 x %2, expected %3 x %4")
                                .arg(gelb.width())
                                .arg(gelb.height())
                                .arg(soll.width())
                                .arg(soll.height())));
        QVERIFY(gelb.top() >= 345);
    }

    // The layer is made at the first stroke, which may come after the
    // window has grown: it is then made at the larger size.
    void aLayerFirstDrawnAfterItGrewIsTheOneThatGrewAfterDrawing()
    {
        const QRect bereich(46, 336, 78, 78);
        const auto zeichnen = [](Leinwand& leinwand) {
            leinwand.stiftSetzen(Qt::black, 2);
            leinwand.pinselSetzen(Qt::yellow);
            leinwand.Ellipse(50, 340, 120, 410);
        };
        Leinwand zuerstGross(bereich, 1);
        QVERIFY(zuerstGross.bild().isNull());
        zuerstGross.massstabSetzen(2);
        zeichnen(zuerstGross);
        Leinwand danachGross(bereich, 1);
        zeichnen(danachGross);
        danachGross.massstabSetzen(2);
        QCOMPARE(zuerstGross.bild().size(), QSize(156, 156));
        QCOMPARE(zuerstGross.bild(), danachGross.bild());
    }

    void arcsStartAndEndOnTheRaysThroughTheirPoints()
    {
        struct Fall {
            QRectF rechteck;
            QPointF start, ende, erwarteterStart, erwartetesEnde;
        };
        const std::vector<Fall> faelle = {
            {QRectF(70, 355, 30, 40), QPointF(70, 385), QPointF(100, 385), QPointF(71.58, 383.94),
             QPointF(98.42, 383.94)},
            {QRectF(70, 380, 30, 40), QPointF(100, 390), QPointF(70, 390), QPointF(98.42, 391.06),
             QPointF(71.58, 391.06)},
        };
        for (const Fall& fall : faelle) {
            const Bogenwinkel winkel = bogenwinkel(fall.rechteck, fall.start, fall.ende);
            const auto aufEllipse = [&fall](double grad) {
                const double t = qDegreesToRadians(grad);
                return QPointF(fall.rechteck.center().x() + fall.rechteck.width() / 2 * std::cos(t),
                               fall.rechteck.center().y() - fall.rechteck.height() / 2 * std::sin(t));
            };
            const QPointF anfang = aufEllipse(winkel.start);
            const QPointF ende = aufEllipse(winkel.start + winkel.spanne);
            QVERIFY(QLineF(anfang, fall.erwarteterStart).length() < 0.01);
            QVERIFY(QLineF(ende, fall.erwartetesEnde).length() < 0.01);
            QVERIFY(winkel.spanne > 0 && winkel.spanne < 180);
        }
        // The same ray twice gives the whole ellipse.
        QCOMPARE(bogenwinkel(QRectF(0, 0, 10, 10), QPointF(10, 5), QPointF(20, 5)).spanne, 360.0);
    }
};

QTEST_MAIN(Gesichter)
#include "tst_gesichter.moc"
