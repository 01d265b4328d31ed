// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The compiled-in pictures, read without Qt's XPM reader, are the images
// that reader makes of them.

#include <QtTest>

#include <vector>

#include "XpmBild.h"

namespace xpm {
#include "bilder/haende.xpm"
#include "bilder/haendedruck.xpm"
#include "bilder/ok.xpm"
#include "bilder/ok_grau.xpm"
#include "bilder/schuessel.xpm"
} // namespace xpm

class Bilder : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void eachPictureIsTheImageQtsXpmReaderMakes()
    {
        for (const char* const* bild : {xpm::haende, xpm::haendedruck, xpm::ok, xpm::ok_grau, xpm::schuessel}) {
            const QImage eigenes = xpmBild(bild);
            const QImage vonQt(bild);
            QVERIFY2(!vonQt.isNull(), bild[0]);
            QCOMPARE(eigenes.format(), vonQt.format());
            QCOMPARE(eigenes.colorTable(), vonQt.colorTable());
            QCOMPARE(eigenes, vonQt);
            QCOMPARE(QPixmap::fromImage(eigenes).toImage(), QPixmap(bild).toImage());
        }
    }

    void anArrayOfAnotherKindGivesANullImage()
    {
        struct Fall {
            const char* name;
            std::vector<const char*> zeilen;
        };
        const std::vector<Fall> faelle = {
            {"two characters a pixel", {"2 1 1 2", "aa c #000000", "aaaa"}},
            {"a colour by name", {"2 1 1 1", "a c black", "aa"}},
            {"a colour of three digits", {"2 1 1 1", "a c #000", "aa"}},
            {"a colour of another kind", {"2 1 1 1", "a m #000000", "aa"}},
            {"a row too short", {"2 1 1 1", "a c #000000", "a"}},
            {"a row too long", {"2 1 1 1", "a c #000000", "aaa"}},
            {"a pixel of no colour", {"2 1 1 1", "a c #000000", "ab"}},
            {"a header without a size", {"2 1 1", "a c #000000", "aa"}},
            {"a header of words", {"zwei eins eins eins", "a c #000000", "aa"}},
            {"no width", {"0 1 1 1", "a c #000000", ""}},
            {"too many colours", {"2 1 257 1", "a c #000000", "aa"}},
        };
        for (const Fall& fall : faelle) {
            QVERIFY2(xpmBild(fall.zeilen.data()).isNull(), fall.name);
        }
        const std::vector<const char*> gut = {"2 1 2 1", "a c #102030", "b c None", "ab"};
        const QImage bild = xpmBild(gut.data());
        QCOMPARE(bild.pixel(0, 0), qRgb(0x10, 0x20, 0x30));
        QCOMPARE(bild.pixel(1, 0), 0U);
    }
};

QTEST_MAIN(Bilder)
#include "tst_bilder.moc"
