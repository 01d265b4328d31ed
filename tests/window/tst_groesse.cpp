// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The whole window larger: the keys, the settings, and at 200 % and 300 %
// every text whole, nothing on top of anything else, the faces drawn anew
// at their size, the focus and the screen reader's names as before; at
// 100 % the classic window to the pixel.

#include <QAccessible>
#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QStyle>
#include <QToolTip>
#include <QtTest>

#include <optional>
#include <vector>

#include "Anwendung.h"
#include "Befehlszeile.h"
#include "Farben.h"
#include "FensterHilfen.h"
#include "Fenstermassstab.h"
#include "Groesse.h"
#include "Leseschrift.h"
#include "Protokollstart.h"
#include "SpielImFenster.h"
#include "Stellenwerttafel.h"

namespace {

// What a screen reader learns of each named control.
struct Zugang {
    QString objekt;
    QString name;
    QAccessible::Role rolle;
    friend bool operator==(const Zugang&, const Zugang&) = default;
};

std::vector<Zugang> zugaenge(QWidget& fenster)
{
    std::vector<Zugang> ergebnis;
    for (QWidget* widget : fenster.findChildren<QWidget*>()) {
        if (widget->objectName().isEmpty() || widget->objectName().startsWith(QStringLiteral("qt_"))) {
            continue;
        }
        QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(widget);
        if (zugang != nullptr) {
            ergebnis.push_back({widget->objectName(), zugang->text(QAccessible::Name), zugang->role()});
        }
    }
    return ergebnis;
}

// The controls that Tab reaches, in their order, starting at the answer field.
QStringList tabfolge(Spiel& spiel)
{
    spiel.antwort()->setFocus();
    QStringList folge;
    for (int i = 0; i < 6; ++i) {
        folge << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    return folge;
}

// The smallest rectangle around the pixels of that colour.
QRect umriss(const QImage& bild, const QColor& farbe)
{
    QRect ergebnis;
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            if (bild.pixelColor(x, y) == farbe) {
                ergebnis |= QRect(x, y, 1, 1);
            }
        }
    }
    return ergebnis;
}

int farbenzahl(const QImage& bild)
{
    QSet<QRgb> farben;
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            farben.insert(bild.pixel(x, y));
        }
    }
    return static_cast<int>(farben.size());
}

QRect imFenster(QWidget& widget)
{
    return {widget.mapTo(widget.window(), QPoint(0, 0)), widget.size()};
}

// What of a control's text does not fit it; empty when all does.
QString abgeschnitten(QWidget& widget)
{
    const QFontMetrics masse(widget.font());
    if (auto* label = qobject_cast<QLabel*>(&widget); label != nullptr && !label->text().isEmpty()) {
        const QSize noetig =
            label->wordWrap() ? QSize(label->width(), label->heightForWidth(label->width())) : label->sizeHint();
        if (noetig.width() > label->width() || noetig.height() > label->height()) {
            return label->text();
        }
    }
    if (auto* knopf = qobject_cast<QPushButton*>(&widget); knopf != nullptr && !knopf->text().isEmpty()) {
        const int rand = 2 * widget.style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &widget);
        int noetig = masse.horizontalAdvance(knopf->text()) + rand;
        if (!knopf->icon().isNull()) {
            noetig += knopf->iconSize().width();
        }
        if (noetig > knopf->width() || masse.height() > knopf->height()) {
            return knopf->text();
        }
    }
    if (auto* feld = qobject_cast<QLineEdit*>(&widget)) {
        // The field holds its longest answer's height of text.
        if (feld->sizeHint().height() > feld->height()) {
            return QStringLiteral("Antwortfeld");
        }
    }
    return {};
}

// A window that opened over the game's, as it was shown.
struct Nebenfenster {
    QString art;
    // The size of its text's font, in pixels or points as the font gives it.
    qreal schrift = 0;
    // A dialog's first button's height, or the window's: a message box
    // breaks its lines as wide as the screen lets it and is not as much
    // wider as its text is.
    int hoehe = 0;
    // How much of the factor that height grows at least: Fusion gives a
    // menu's separators and its items' margins a height of their own.
    qreal mindestens = 0.9;
    // Texts that do not fit their labels.
    QStringList abgeschnitten;
    QImage bild;
};

qreal schriftgroesse(const QFont& schrift)
{
    return schrift.pixelSize() > 0 ? schrift.pixelSize() : schrift.pointSizeF();
}

// The font its text is shown in: a dialog's label's, or the window's own.
Nebenfenster gesehen(const QString& art, QWidget& fenster)
{
    Nebenfenster ergebnis{art, schriftgroesse(fenster.font()), fenster.height(), 0.9, {}, fenster.grab().toImage()};
    if (const auto* knopf = fenster.findChild<QPushButton*>()) {
        ergebnis.hoehe = knopf->height();
    }
    bool erstes = true;
    for (QLabel* label : fenster.findChildren<QLabel*>()) {
        if (label->text().isEmpty() || !label->isVisible()) {
            continue;
        }
        if (erstes) {
            ergebnis.schrift = schriftgroesse(label->font());
            erstes = false;
        }
        if (!abgeschnitten(*label).isEmpty()) {
            ergebnis.abgeschnitten << label->text();
        }
    }
    return ergebnis;
}

// An error box, the question for the name, the tooltip of «nächste Zahl»
// and the menu of the answer field, opened over the window as it is now.
std::vector<Nebenfenster> nebenfensterOeffnen(Spiel& spiel)
{
    std::vector<Nebenfenster> ergebnis;
    naechstenDialogBeantworten([&](QWidget* dialog) {
        ergebnis.push_back(gesehen(QStringLiteral("Fehlermeldung"), *dialog));
        qobject_cast<QMessageBox*>(dialog)->button(QMessageBox::Ok)->click();
    });
    fehlerZeigen(QStringLiteral("Die Datei kann nicht gelesen werden"), &spiel.form);
    naechstenDialogBeantworten([&](QWidget* dialog) {
        ergebnis.push_back(gesehen(QStringLiteral("Namensfrage"), *dialog));
        qobject_cast<QDialog*>(dialog)->reject();
    });
    static_cast<void>(nameErfragen(&spiel.form));

    QWidget* knopf = spiel.zufall();
    QHelpEvent hilfe(QEvent::ToolTip, QPoint(5, 5), knopf->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(knopf, &hilfe);
    QPointer<QWidget> tipp;
    for (QWidget* fenster : QApplication::topLevelWidgets()) {
        if (fenster->windowType() == Qt::ToolTip && fenster->isVisible()) {
            tipp = fenster;
        }
    }
    if (tipp.isNull()) {
        return ergebnis;
    }
    ergebnis.push_back(gesehen(QStringLiteral("Tooltip"), *tipp));
    // The next one is made anew, not this one shown again.
    QToolTip::hideText();
    static_cast<void>(QTest::qWaitFor([&] { return tipp.isNull(); }));

    QContextMenuEvent menue(QContextMenuEvent::Keyboard, QPoint(5, 5), spiel.antwort()->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(spiel.antwort(), &menue);
    if (QWidget* offen = QApplication::activePopupWidget()) {
        ergebnis.push_back(gesehen(QStringLiteral("Menü"), *offen));
        ergebnis.back().mindestens = 0.7;
        offen->close();
    }
    // The keys go to the window again, as after any dialog.
    spiel.form.activateWindow();
    static_cast<void>(QTest::qWaitForWindowActive(&spiel.form));
    return ergebnis;
}

} // namespace

class Groesse : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        fenstertestVorbereiten();
        // A screen large enough for the largest window.
        QVERIFY(QGuiApplication::primaryScreen()->size().width() >= 632);
    }

    void theStepsAndTheTextsThatSayASize()
    {
        QCOMPARE(lesoplan::groessereStufe(100), 125);
        QCOMPARE(lesoplan::groessereStufe(130), 150);
        QCOMPARE(lesoplan::groessereStufe(300), 300);
        QCOMPARE(lesoplan::kleinereStufe(300), 250);
        QCOMPARE(lesoplan::kleinereStufe(130), 125);
        QCOMPARE(lesoplan::kleinereStufe(100), 100);
        struct Fall {
            const char* text;
            std::optional<int> groesse;
        };
        for (const Fall& fall : std::vector<Fall>{{"200", 200},
                                                  {"100", 100},
                                                  {"300", 300},
                                                  {" 150 % ", 150},
                                                  {"175%", 175},
                                                  {"99", std::nullopt},
                                                  {"301", std::nullopt},
                                                  {"0200", std::nullopt},
                                                  {"", std::nullopt},
                                                  {"%", std::nullopt},
                                                  {"2,0", std::nullopt},
                                                  {"-200", std::nullopt},
                                                  {"200%%", std::nullopt},
                                                  {"zwei", std::nullopt}}) {
            QVERIFY2(lesoplan::groesseLesen(fall.text) == fall.groesse, fall.text);
        }
    }

    void theCommandLineSetsTheSizeAndSaysWhatIsWrong()
    {
        const auto gelesen = [](const QStringList& argumente) {
            return befehlszeileLesen(QStringList{QStringLiteral("lesoplan")} + argumente);
        };
        const Befehlszeilenergebnis gross = gelesen({QStringLiteral("--groesse"), QStringLiteral("200")});
        QVERIFY(!gross.ende);
        lesoplan::Einstellungen einstellungen;
        einstellungen.groesse = 150;
        gross.befehlszeile.anwenden(einstellungen);
        QCOMPARE(einstellungen.groesse, 200);
        // Without the option, the file's size stays.
        gelesen({}).befehlszeile.anwenden(einstellungen);
        QCOMPARE(einstellungen.groesse, 200);

        const Befehlszeilenergebnis falsch = gelesen({QStringLiteral("--groesse=400")});
        QCOMPARE(falsch.ende, std::optional<int>(2));
        QCOMPARE(QString::fromStdString(falsch.text),
                 QStringLiteral("lesoplan: ungültige Größe für --groesse: «400» (erwartet 100 bis 300 Prozent)\n"
                                "Mehr mit: lesoplan --help\n"));
        const Befehlszeilenergebnis doppelt =
            gelesen({QStringLiteral("--groesse=200"), QStringLiteral("--groesse"), QStringLiteral("150")});
        QCOMPARE(doppelt.ende, std::optional<int>(2));
        QVERIFY(doppelt.text.find("--groesse ist doppelt angegeben") != std::string::npos);
        QVERIFY(gelesen({QStringLiteral("--help")}).text.find("--groesse PROZENT") != std::string::npos);
    }

    void theKeysGoThroughTheStepsFromWhereThePupilTypes()
    {
        Spiel spiel;
        QVERIFY(spiel.starten());
        QTest::keyClicks(spiel.antwort(), QStringLiteral("12"));
        struct Schritt {
            Qt::Key taste;
            Qt::KeyboardModifiers mit;
            int groesse;
        };
        const std::vector<Schritt> schritte = {
            {Qt::Key_Plus, Qt::ControlModifier, 125},
            {Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier, 150},
            {Qt::Key_Equal, Qt::ControlModifier, 175},
            {Qt::Key_Plus, Qt::ControlModifier, 200},
            {Qt::Key_Plus, Qt::ControlModifier, 250},
            {Qt::Key_Plus, Qt::ControlModifier, 300},
            {Qt::Key_Plus, Qt::ControlModifier, 300},
            {Qt::Key_Minus, Qt::ControlModifier, 250},
            {Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier, 200},
            {Qt::Key_0, Qt::ControlModifier, 100},
            {Qt::Key_Minus, Qt::ControlModifier, 100},
        };
        for (const Schritt& schritt : schritte) {
            QTest::keyClick(spiel.antwort(), schritt.taste, schritt.mit);
            QCOMPARE(spiel.form.groesse(), schritt.groesse);
            QCOMPARE(spiel.form.size(),
                     QSize(qRound(632 * schritt.groesse / 100.0), qRound(453 * schritt.groesse / 100.0)));
            QCOMPARE(spiel.antwort()->text(), QStringLiteral("12"));
            QCOMPARE(QApplication::focusWidget(), spiel.antwort());
        }
    }

    void backAtTheClassicSizeTheWindowIsTheClassicOneToThePixel()
    {
        Spiel spiel;
        QVERIFY(spiel.starten());
        spiel.antworten(QStringLiteral("123"));
        // The right number shown stays shown at every size.
        QTest::mouseClick(spiel.zeigen(), Qt::LeftButton);
        const QImage klassisch = spiel.form.grab().toImage();
        for (const int groesse : {200, 125, 300}) {
            spiel.form.groesseSetzen(groesse);
            QVERIFY(spiel.form.grab().toImage() != klassisch);
            spiel.form.groesseSetzen(100);
            QCOMPARE(spiel.form.size(), QSize(632, 453));
            QCOMPARE(spiel.form.grab().toImage(), klassisch);
        }
    }

    void theClassicWindowGetsNoStyleOfItsOwn()
    {
        // Nothing of the larger sizes is made until one is asked for.
        Spiel spiel;
        QVERIFY(spiel.starten());
        for (QWidget* widget : spiel.form.findChildren<QWidget*>()) {
            QVERIFY2(!widget->testAttribute(Qt::WA_SetStyle), qPrintable(widget->objectName()));
        }
        QCOMPARE(spiel.form.minimumSize(), QSize(632, 453));
    }

    void largerEveryTextFitsAndNothingLiesOnAnythingElse_data()
    {
        QTest::addColumn<int>("groesse");
        QTest::addColumn<bool>("leseschrift");
        QTest::newRow("200") << 200 << false;
        QTest::newRow("300") << 300 << false;
        QTest::newRow("150") << 150 << false;
        QTest::newRow("200 Leseschrift") << 200 << true;
    }
    void largerEveryTextFitsAndNothingLiesOnAnythingElse()
    {
        QFETCH(int, groesse);
        QFETCH(bool, leseschrift);
        Spiel spiel(Spiel::Startwert{7});
        Befehlszeile befehlszeile;
        if (leseschrift) {
            befehlszeile.schrift = lesoplan::Schrift::Gross;
        }
        befehlszeile.groesse = groesse;
        spiel.form.befehlszeileSetzen(befehlszeile);
        QVERIFY(spiel.starten());
        spiel.antworten(QStringLiteral("123"));
        QVERIFY(spiel.zeigen()->isVisible());
        const qreal faktor = groesse / 100.0;

        for (QWidget* widget : gezeigte(spiel.form)) {
            QVERIFY2(abgeschnitten(*widget).isEmpty(), qPrintable(abgeschnitten(*widget)));
            // Within its parent and within the window.
            QVERIFY2(QRect(QPoint(0, 0), widget->parentWidget()->size()).contains(widget->geometry()),
                     qPrintable(widget->objectName()));
        }
        const std::vector<QWidget*> oben = [&] {
            std::vector<QWidget*> ergebnis;
            for (QWidget* widget : gezeigte(spiel.form)) {
                if (widget->parentWidget() == &spiel.form || widget->parentWidget()->objectName() == "Panel1") {
                    ergebnis.push_back(widget);
                }
            }
            return ergebnis;
        }();
        for (QWidget* a : oben) {
            for (QWidget* b : oben) {
                if (a == b || a->isAncestorOf(b) || b->isAncestorOf(a)) {
                    continue;
                }
                QVERIFY2(!imFenster(*a).intersects(imFenster(*b)),
                         qPrintable(a->objectName() + QStringLiteral(" / ") + b->objectName()));
            }
        }
        // The window, its fonts and its controls grew by the factor.
        auto* memo = spiel.kind<QPlainTextEdit>("Memo1");
        QCOMPARE(spiel.form.width(), qRound(632 * faktor));
        QCOMPARE(spiel.kind<QPushButton>("BuZufall")->geometry(),
                 QRect(qRound(416 * faktor), spiel.kind<QPushButton>("BuZufall")->y(),
                       qRound(585 * faktor) - qRound(416 * faktor), qRound(57 * faktor)));
        QCOMPARE(spiel.kind<QLabel>("Label1")->font().pixelSize(), qRound(19 * faktor));
        if (!leseschrift) {
            QCOMPARE(memo->font().pixelSize(), qRound(13 * faktor));
        } else {
            QCOMPARE(memo->font().pixelSize(), qRound(leseschrift::Pixel * faktor));
            // The longest tasks still need no scrolling.
            for (const QStringList& zeilen : leseschrift::laengsteAufgaben(std::nullopt)) {
                memo->setPlainText(zeilen.join(QLatin1Char('\n')));
                QApplication::processEvents();
                QVERIFY2(memo->verticalScrollBar()->maximum() == 0, qPrintable(zeilen.join(QLatin1Char(' '))));
            }
        }
        QVERIFY(memo->verticalScrollBar()->width() >= qRound(faktor * 14));
    }

    void theFacesAreDrawnAnewAtTheirSize_data()
    {
        QTest::addColumn<int>("groesse");
        QTest::newRow("200") << 200;
        QTest::newRow("300") << 300;
        QTest::newRow("175") << 175;
    }
    void theFacesAreDrawnAnewAtTheirSize()
    {
        QFETCH(int, groesse);
        const qreal faktor = groesse / 100.0;
        Spiel spiel;
        QVERIFY(spiel.starten());
        auto* bild = spiel.form.findChild<QWidget*>(QStringLiteral("Rueckmeldebild"));
        QVERIFY(bild != nullptr);
        for (const bool richtig : {false, true}) {
            spiel.antworten(richtig ? spiel.zahl() : QStringLiteral("5"));
            spiel.form.groesseSetzen(100);
            const QImage klein = bild->grab().toImage();
            spiel.form.groesseSetzen(groesse);
            QCOMPARE(bild->geometry(),
                     QRect(qRound(46 * faktor), qRound(336 * faktor), qRound(124 * faktor) - qRound(46 * faktor),
                           qRound(414 * faktor) - qRound(336 * faktor)));
            const QImage gross = bild->grab().toImage();
            // The yellow face and its black eyes and mouth, as large again.
            for (const QColor& farbe : {farben::Gelb, QColor(farben::Schwarz)}) {
                const QRect vorher = umriss(klein, farbe);
                const QRect nachher = umriss(gross, farbe);
                QVERIFY(!vorher.isEmpty());
                QVERIFY2(qAbs(nachher.width() - vorher.width() * faktor) <= faktor + 1 &&
                             qAbs(nachher.height() - vorher.height() * faktor) <= faktor + 1 &&
                             qAbs(nachher.left() - vorher.left() * faktor) <= faktor + 1 &&
                             qAbs(nachher.top() - vorher.top() * faktor) <= faktor + 1,
                         qPrintable(QStringLiteral("%1 %2: %3x%4+%5+%6 statt %7x%8+%9+%10")
                                        .arg(farbe.name())
                                        .arg(richtig)
                                        .arg(nachher.width())
                                        .arg(nachher.height())
                                        .arg(nachher.left())
                                        .arg(nachher.top())
                                        .arg(vorher.width())
                                        .arg(vorher.height())
                                        .arg(vorher.left())
                                        .arg(vorher.top())));
            }
            // Drawn, not blown up: no colours between those of the picture,
            // which smoothing a small picture brings.
            QVERIFY2(farbenzahl(gross) <= farbenzahl(klein),
                     qPrintable(QStringLiteral("%1 Farben statt %2").arg(farbenzahl(gross)).arg(farbenzahl(klein))));
            QTest::mouseClick(spiel.zufall(), Qt::LeftButton);
        }
        // The question disc too.
        spiel.form.groesseSetzen(100);
        const QRect klein = umriss(bild->grab().toImage(), farben::Desktop);
        spiel.form.groesseSetzen(groesse);
        const QRect gross = umriss(bild->grab().toImage(), farben::Desktop);
        QVERIFY(!klein.isEmpty());
        QVERIFY2(qAbs(gross.width() - klein.width() * faktor) <= faktor + 1,
                 qPrintable(QString::number(gross.width())));
    }

    void theFocusOrderAndTheScreenReadersNamesStay()
    {
        Spiel spiel;
        QVERIFY(spiel.starten());
        spiel.antworten(QStringLiteral("123"));
        const QStringList folge = tabfolge(spiel);
        const std::vector<Zugang> namen = zugaenge(spiel.form);
        QVERIFY(folge.contains(QStringLiteral("BuZeigen")));
        for (const int groesse : {200, 300}) {
            spiel.form.groesseSetzen(groesse);
            QCOMPARE(tabfolge(spiel), folge);
            QVERIFY(zugaenge(spiel.form) == namen);
        }
    }

    void theAboutDialogGrowsWithTheWindow()
    {
        Spiel spiel;
        Befehlszeile befehlszeile;
        befehlszeile.groesse = 200;
        spiel.form.befehlszeileSetzen(befehlszeile);
        QSize gesehen;
        qreal schrift = 0;
        QString zuKlein;
        naechstenDialogBeantworten([&](QWidget* dialog) {
            gesehen = dialog->size();
            schrift = schriftgroesse(dialog->font());
            for (QWidget* widget : gezeigte(*dialog)) {
                if (zuKlein.isEmpty()) {
                    zuKlein = abgeschnitten(*widget);
                }
            }
            okDruecken(dialog);
        });
        spiel.form.show();
        spiel.form.activateWindow();
        QVERIFY(QTest::qWaitFor([&] { return !spiel.form.zahl().leer(); }));
        QCOMPARE(gesehen, QSize(596, 392));
        QVERIFY2(zuKlein.isEmpty(), qPrintable(zuKlein));
        // Grown once, not again as a dialog over the window.
        const TAboutBox klassisch;
        QCOMPARE(schrift, 2 * schriftgroesse(klassisch.font()));
    }

    void aDialogThatGrowsByItselfIsNotGrownAgainWhenItOpens()
    {
        // Set larger before it is first shown, as the about dialog may be.
        QDialog dialog;
        dialog.setFixedSize(100, 50);
        Fenstermassstab massstab(dialog, Fenstermassstab::Nebenfenster::Mitnehmen);
        const qreal klassisch = schriftgroesse(dialog.font());
        massstab.setzen(2);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(schriftgroesse(dialog.font()), 2 * klassisch);
        QCOMPARE(dialog.size(), QSize(200, 100));
    }

    // What opens over the window is as large as the window: the same kinds
    // of window at 100 % as without any other size ever set.
    void theWindowsThatOpenOverItGrowWithIt()
    {
        Spiel spiel;
        QVERIFY(spiel.starten());
        const std::vector<Nebenfenster> klassisch = nebenfensterOeffnen(spiel);
        QCOMPARE(klassisch.size(), 4U);
        for (const int groesse : {200, 300, 150, 100}) {
            spiel.form.groesseSetzen(groesse);
            const qreal faktor = groesse / 100.0;
            const std::vector<Nebenfenster> jetzt = nebenfensterOeffnen(spiel);
            QCOMPARE(jetzt.size(), klassisch.size());
            for (std::size_t i = 0; i < jetzt.size(); ++i) {
                const Nebenfenster& vorher = klassisch[i];
                const Nebenfenster& nachher = jetzt[i];
                const QString wo = QStringLiteral("%1 bei %2 %: Schrift %3 statt %4, Höhe %5 statt %6")
                                       .arg(nachher.art)
                                       .arg(groesse)
                                       .arg(nachher.schrift)
                                       .arg(vorher.schrift)
                                       .arg(nachher.hoehe)
                                       .arg(vorher.hoehe);
                QVERIFY2(nachher.abgeschnitten.isEmpty(), qPrintable(wo + nachher.abgeschnitten.join(' ')));
                if (groesse == 100) {
                    QVERIFY2(nachher.bild == vorher.bild, qPrintable(wo));
                    continue;
                }
                QVERIFY2(qAbs(nachher.schrift - vorher.schrift * faktor) < 0.01, qPrintable(wo));
                // Its margins and frames grew with the text, within what
                // rounding and the font's own proportions allow.
                QVERIFY2(nachher.hoehe >= vorher.hoehe * faktor * nachher.mindestens &&
                             nachher.hoehe <= vorher.hoehe * faktor * 1.1,
                         qPrintable(wo));
            }
        }
    }

    // The place-value table below the window is laid out at the window's
    // size whenever that changes, and on the full screen the game leaves
    // room for it.
    void thePlaceValueTableGrowsWithTheWindowAndFitsTheFullScreen()
    {
        Spiel spiel;
        Befehlszeile befehlszeile;
        befehlszeile.stellenwerttafel = true;
        befehlszeile.groesse = 200;
        spiel.form.befehlszeileSetzen(befehlszeile);
        QVERIFY(spiel.starten());
        // Made at the first wrong number, in the window already grown.
        Stellenwerttafel* tafel = nullptr;
        QLabel* satz = nullptr;
        const auto ganz = [&](int groesse) {
            const QString wo = QString::number(groesse);
            QVERIFY2(tafel->isVisible() && satz->isVisible(), qPrintable(wo));
            const QRect fenster(QPoint(0, 0), spiel.form.size());
            QVERIFY2(fenster.contains(tafel->geometry()) && fenster.contains(satz->geometry()), qPrintable(wo));
            QVERIFY2(abgeschnitten(*satz).isEmpty(), qPrintable(wo));
            QVERIFY2(!satz->geometry().intersects(tafel->geometry()), qPrintable(wo));
            QVERIFY2(tafel->horizontalHeader()->length() + tafel->verticalHeader()->width() <= tafel->width(),
                     qPrintable(wo));
            if (groesse > 0) {
                // At the size asked for where the screen has room for it,
                // else at the smaller one the window is drawn at, to the
                // rounding of the labels' pixel sizes.
                const int pixel = spiel.kind<QLabel>("Label1")->font().pixelSize();
                if (pixel == qRound(19 * groesse / 100.0)) {
                    QCOMPARE(tafel->font().pointSizeF(), Stellenwerttafel::Punktgroesse * groesse / 100.0);
                } else {
                    QVERIFY2(pixel < qRound(19 * groesse / 100.0), qPrintable(wo));
                    QVERIFY2(qAbs(tafel->font().pointSizeF() - Stellenwerttafel::Punktgroesse * pixel / 19.0) <=
                                 Stellenwerttafel::Punktgroesse * 0.5 / 19,
                             qPrintable(wo));
                }
                QVERIFY2(spiel.form.screen()->availableGeometry().contains(spiel.form.frameGeometry()), qPrintable(wo));
            }
        };
        spiel.antworten(QStringLiteral("12000350"));
        tafel = spiel.form.findChild<Stellenwerttafel*>();
        satz = spiel.kind<QLabel>("Tafelsatz");
        QVERIFY(tafel != nullptr && satz != nullptr);
        ganz(200);
        for (const int groesse : {300, 100, 150}) {
            spiel.form.groesseSetzen(groesse);
            ganz(groesse);
        }
        // Without the table the window is as large as its size makes it.
        QTest::mouseClick(spiel.zufall(), Qt::LeftButton);
        QVERIFY(!tafel->isVisible());
        QCOMPARE(spiel.form.size(), QSize(948, 680));

        spiel.antworten(QStringLiteral("1"));
        QTest::keyClick(spiel.antwort(), Qt::Key_F11);
        const QSize bildschirm = spiel.form.screen()->geometry().size();
        QVERIFY(QTest::qWaitFor([&] { return spiel.form.isFullScreen() && spiel.form.size() == bildschirm; }));
        ganz(0);
        const QRect memo = spiel.kind<QPlainTextEdit>("Memo1")->geometry();
        QVERIFY2(satz->y() > memo.bottom(), "the sentence below the game");
        QTest::mouseClick(spiel.zufall(), Qt::LeftButton);
        QVERIFY(!tafel->isVisible());
        spiel.antworten(QStringLiteral("1"));
        ganz(0);
        QVERIFY(spiel.form.isFullScreen());
        QCOMPARE(spiel.form.size(), bildschirm);
        QTest::keyClick(spiel.antwort(), Qt::Key_F11);
        QVERIFY(QTest::qWaitFor([&] { return !spiel.form.isFullScreen(); }));
        ganz(150);
    }

    void theSettingsFileSetsTheSizeOfBothWindows()
    {
        ablageEntfernen();
        {
            QFile datei(ablagePfad());
            QVERIFY(datei.open(QIODevice::WriteOnly));
            datei.write("[Aufgaben]\nGröße=150 %\n");
        }
        Spiel spiel;
        QSize gesehen;
        naechstenDialogBeantworten([&](QWidget* dialog) {
            gesehen = dialog->size();
            okDruecken(dialog);
        });
        spiel.form.show();
        spiel.form.activateWindow();
        QVERIFY(QTest::qWaitFor([&] { return !spiel.form.zahl().leer(); }));
        ablageEntfernen();
        QCOMPARE(gesehen, QSize(447, 294));
        QCOMPARE(spiel.form.groesse(), 150);
        QCOMPARE(spiel.form.size(), QSize(948, 680));
    }

    void f11FillsTheScreenWithoutDistortingAndComesBack_data()
    {
        QTest::addColumn<int>("groesse");
        QTest::newRow("125") << 125;
        // F11 the first thing a teacher presses.
        QTest::newRow("100") << 100;
    }
    void f11FillsTheScreenWithoutDistortingAndComesBack()
    {
        QFETCH(int, groesse);
        Spiel spiel;
        QVERIFY(spiel.starten());
        spiel.form.groesseSetzen(groesse);
        spiel.antworten(QStringLiteral("123"));
        QTest::mouseClick(spiel.zeigen(), Qt::LeftButton);
        const QString richtig = spiel.text("LaErgebnis");
        QVERIFY(!richtig.isEmpty());
        QTest::keyClick(spiel.antwort(), Qt::Key_F11);
        const QSize bildschirm = spiel.form.screen()->geometry().size();
        QVERIFY(QTest::qWaitFor([&] { return spiel.form.isFullScreen() && spiel.form.size() == bildschirm; }));
        const qreal faktor = std::min(bildschirm.width() / 632.0, bildschirm.height() / 453.0);
        auto* memo = spiel.kind<QPlainTextEdit>("Memo1");
        const int links = (bildschirm.width() - qRound(632 * faktor)) / 2;
        const int oben = (bildschirm.height() - qRound(453 * faktor)) / 2;
        QCOMPARE(memo->geometry(),
                 QRect(links + qRound(8 * faktor), oben + qRound(8 * faktor), qRound(625 * faktor) - qRound(8 * faktor),
                       qRound(113 * faktor) - qRound(8 * faktor)));
        QCOMPARE(memo->font().pixelSize(), qRound(13 * faktor));
        // What the window showed, it shows on the screen.
        QCOMPARE(spiel.text("LaErgebnis"), richtig);
        QVERIFY(spiel.kind<QLabel>("LaErgebnis")->isVisible());
        QCOMPARE(spiel.antwort()->selectedText(), QStringLiteral("123"));
        // A message is as large as the window on the screen.
        const std::vector<Nebenfenster> offen = nebenfensterOeffnen(spiel);
        QVERIFY(!offen.empty());
        QCOMPARE(offen.front().schrift, schriftgroesse(QApplication::font("QMessageBox")) * faktor);
        // Larger or smaller is for the window; the screen stays filled.
        QTest::keyClick(spiel.antwort(), Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(spiel.form.size(), bildschirm);
        const int danach = lesoplan::groessereStufe(groesse);
        const QSize fenster(qRound(632 * danach / 100.0), qRound(453 * danach / 100.0));
        QTest::keyClick(spiel.antwort(), Qt::Key_F11);
        QVERIFY(QTest::qWaitFor([&] { return !spiel.form.isFullScreen() && spiel.form.size() == fenster; }));
        QCOMPARE(spiel.form.groesse(), danach);
        QCOMPARE(memo->geometry().topLeft(), QPoint(qRound(8 * danach / 100.0), qRound(8 * danach / 100.0)));
    }
};

QTEST_MAIN(Groesse)
#include "tst_groesse.moc"
