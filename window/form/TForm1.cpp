// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TForm1.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QResizeEvent>
#include <QScreen>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <variant>

#include "Ablage.h"
#include "Ansagen.h"
#include "Ansicht.h"
#include "Anwendung.h"
#include "Aufgabenbox.h"
#include "Bilder.h"
#include "Farben.h"
#include "Fensterlage.h"
#include "Fenstermassstab.h"
#include "Groesse.h"
#include "Handbuch.h"
#include "Leseschrift.h"
#include "Meldungsfenster.h"
#include "Protokollstart.h"
#include "QtUtf8.h"
#include "Rollen.h"
#include "Schriften.h"
#include "Sprachausgabe.h"
#include "TAboutBox.h"
#include "uebungen/Uebungen.h"
#include "Vorlesetext.h"

namespace {

// A stored hint is "short|long"; the tooltip shows the short part, with a
// carriage return or a line feed as a line break.
QString kurzerHinweis(const QString& hinweis)
{
    QString kurz = hinweis.section(QLatin1Char('|'), 0, 0);
    kurz.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return kurz;
}

// Alt and a letter of the caption presses a button, as long as it can be
// seen and pressed. The captions stay as they are, without an underline.
void tastenkuerzel(QWidget& fenster, Qt::Key taste, QPushButton* knopf)
{
    auto* kuerzel = new QShortcut(QKeySequence(Qt::ALT | taste), &fenster);
    QObject::connect(kuerzel, &QShortcut::activated, knopf, [knopf] {
        if (knopf->isVisible() && knopf->isEnabled()) {
            knopf->click();
        }
    });
}

// How the session tells apart a key pressed on a button: a letter, a digit
// or a sign writes; Backspace, Delete and the arrows edit. Enter, Space,
// Tab, F5 and the shortcuts with Alt or Ctrl are the button's own.
lesoplan::Knopftaste knopftaste(const QKeyEvent& taste)
{
    if ((taste.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != Qt::NoModifier) {
        return lesoplan::Knopftaste::Andere;
    }
    switch (taste.key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        return lesoplan::Knopftaste::Bearbeitet;
    default:
        break;
    }
    const QString text = taste.text();
    const bool geschrieben = !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar zeichen) {
        return zeichen.isPrint() && !zeichen.isSpace();
    });
    return geschrieben ? lesoplan::Knopftaste::Schreibt : lesoplan::Knopftaste::Andere;
}

} // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent), ansage(*this)
{
    rollenEinrichten();
    ui.setupUi(this);
    setWindowIcon(bilder::haende());
    setFixedSize(632, 453);
    bild = new Rueckmeldebild(this);
    // Where the classic field is, shown instead of it in the writing exercise.
    wortfeld = new Wortfeld(ui.Panel1);
    wortfeld->setObjectName(QStringLiteral("Wortfeld"));
    wortfeld->setGeometry(ui.MaskEdit1->geometry());
    wortfeld->hide();

    knopfflaecheAlsHintergrund(*this);
    schriften::setzen(*this, schriften::Arial(19), farben::Rot, QPalette::WindowText);
    for (QLabel* ergebnis : {ui.LaErgebnis, ui.LaFalsch, ui.LaRichtig}) {
        ergebnis->setFont(schriften::Arial(19));
    }
    farbenSetzen(lesoplan::Kontrast::Normal);
    ui.Label3->setFont(schriften::Arial(16));
    schriften::setzen(*ui.Memo1, schriften::CourierNew(13), farben::Schwarz, QPalette::Text);
    schriften::setzen(*ui.MaskEdit1, schriften::CourierNew(15), farben::Schwarz, QPalette::Text);
    schriften::setzen(*wortfeld, schriften::CourierNew(15), farben::Schwarz, QPalette::Text);
    for (QLabel* label : findChildren<QLabel*>()) {
        label->adjustSize();
    }

    // A selection in the task stays as visible as while the box has the focus.
    QPalette memo = ui.Memo1->palette();
    memo.setColor(QPalette::Inactive, QPalette::Highlight, memo.color(QPalette::Active, QPalette::Highlight));
    memo.setColor(QPalette::Inactive, QPalette::HighlightedText,
                  memo.color(QPalette::Active, QPalette::HighlightedText));
    ui.Memo1->setPalette(memo);

    ui.BuZufall->setToolTip(kurzerHinweis(ui.BuZufall->toolTip()));
    ui.Memo1->installEventFilter(this);
    ui.Memo1->viewport()->installEventFilter(this);
    ui.MaskEdit1->installEventFilter(this);
    for (QPushButton* knopf : {ui.BuZufall, ui.BuOk, ui.BuZeigen, ui.BuHoeren}) {
        knopf->installEventFilter(this);
    }

    connect(ui.BuZufall, &QPushButton::clicked, this, &TForm1::BuZufallClick);
    connect(ui.BuOk, &QPushButton::clicked, this, &TForm1::BuOkClick);
    connect(ui.BuZeigen, &QPushButton::clicked, this, &TForm1::BuZeigenClick);
    connect(ui.MaskEdit1, &QLineEdit::textChanged, this, &TForm1::MaskEdit1Change);
    connect(wortfeld, &QPlainTextEdit::textChanged, this, &TForm1::MaskEdit1Change);
    connect(wortfeld, &Wortfeld::abschicken, this, [this] { MaskEdit1KeyPress(QChar(13)); });
    connect(ui.BuHoeren, &QPushButton::clicked, this, &TForm1::BuHoerenClick);
    // F5 reaches the window from whichever control has the focus; no
    // control of it uses that key.
    auto* wiederholen = new QShortcut(QKeySequence(Qt::Key_F5), this);
    connect(wiederholen, &QShortcut::activated, this, &TForm1::BuHoerenClick);
    // F1 opens the teacher's handbook, as in every desktop program.
    handbuchTasteAnbinden(this);
    tastenkuerzel(*this, Qt::Key_N, ui.BuZufall);
    tastenkuerzel(*this, Qt::Key_O, ui.BuOk);
    tastenkuerzel(*this, Qt::Key_Z, ui.BuZeigen);
    tastenkuerzel(*this, Qt::Key_H, ui.BuHoeren);
    // Larger and smaller as in a browser, also with the keypad's keys and
    // with «=», which shares its key with «+» on English keyboards.
    auto* groesser = new QShortcut(this);
    groesser->setKeys({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    connect(groesser, &QShortcut::activated, this, [this] { groesseSetzen(lesoplan::groessereStufe(groesse_)); });
    auto* kleiner = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus), this);
    connect(kleiner, &QShortcut::activated, this, [this] { groesseSetzen(lesoplan::kleinereStufe(groesse_)); });
    auto* klassisch = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_0), this);
    connect(klassisch, &QShortcut::activated, this, [this] { groesseSetzen(lesoplan::KlassischeGroesse); });
    auto* vollbild = new QShortcut(QKeySequence(Qt::Key_F11), this);
    connect(vollbild, &QShortcut::activated, this, &TForm1::vollbildUmschalten);
    // Reached by Tab after «Ergebnis zeigen» where it is shown.
    setTabOrder(ui.BuZeigen, ui.BuHoeren);
    setTabOrder(ui.MaskEdit1, wortfeld);
    setTabOrder(wortfeld, ui.BuOk);
    zeigen();
    sprecherfabrik = [] { return std::make_unique<Sprachausgabe>(); };

    aufBildschirmZentrieren(*this);
}

TForm1::~TForm1() = default;

void TForm1::befehlszeileSetzen(const Befehlszeile& befehlszeile)
{
    befehlszeile_ = befehlszeile;
    // Dark from the first frame on, not only once the settings are read.
    if (befehlszeile_.kontrast) {
        farbenSetzen(lesoplan::Kontrast::Hoch);
    }
    if (befehlszeile_.schrift == lesoplan::Schrift::Gross) {
        leseschriftEinrichten(befehlszeile_.stellen);
        aufBildschirmZentrieren(*this);
    }
    // Large from the first frame on too.
    if (befehlszeile_.groesse) {
        groesseSetzen(*befehlszeile_.groesse);
    }
}

void TForm1::leseschriftEinrichten(std::optional<lesoplan::Stellenbereich> stellen)
{
    if (massstab) {
        massstab->vergessen();
    }
    leseschrift::einrichten(*this, *ui.Memo1, stellen);
    if (massstab) {
        groesseAnwenden();
    }
}

void TForm1::groesseSetzen(int prozent)
{
    groesse_ = std::clamp(prozent, lesoplan::KlassischeGroesse, lesoplan::GroessteGroesse);
    // A size asked for anew is tried anew, as far as the screen lets it.
    obergrenze = lesoplan::GroessteGroesse / 100.0;
    // The classic window is left as the form made it until it is to grow.
    if (!massstab && groesse_ == lesoplan::KlassischeGroesse) {
        return;
    }
    if (!massstab) {
        massstab = std::make_unique<Fenstermassstab>(*this, Fenstermassstab::Nebenfenster::Mitnehmen);
    }
    groesseAnwenden();
}

void TForm1::groesseAnwenden()
{
    const qreal faktor = std::min(groesse_ / 100.0, obergrenze);
    infofensterAnpassen(faktor);
    // On the full screen the screen's size decides; the size counts again
    // once the window is back.
    if (isFullScreen()) {
        return;
    }
    const QSize vorher = size();
    // The feedback below the game is laid out at the window's size: it
    // goes, and comes back at the new one.
    rueckmeldung.umGroesse([&] { massstab->setzen(faktor); });
    if (size() != vorher) {
        aufBildschirmZentrieren(*this);
    }
    insFreieBringen(true);
}

void TForm1::infofensterAnpassen(qreal faktor)
{
    if (AboutBox == nullptr) {
        return;
    }
    if (!infomassstab) {
        infomassstab = std::make_unique<Fenstermassstab>(*AboutBox);
    }
    if (infomassstab->faktor() != faktor) {
        infomassstab->setzen(faktor);
    }
}

void TForm1::insFreieBringen(bool mitRueckmeldung)
{
    const QScreen* schirm = screen();
    if (schirm == nullptr || !isWindow() || isFullScreen()) {
        return;
    }
    const QRect platz = schirm->availableGeometry();
    // The window system's frame counts too, once the window has one.
    const auto rahmen = [this] { return frameGeometry().size() - size(); };
    const auto passt = [&] {
        const QSize aussen = size() + rahmen();
        return aussen.width() <= platz.width() && aussen.height() <= platz.height();
    };
    // Each step draws the window as much smaller as it is too large; the
    // table's lines do not shrink quite in proportion, so a second step
    // may be needed. Never smaller than the classic window.
    for (int schritt = 0; massstab && !passt() && massstab->faktor() > 1 && schritt < 8; ++schritt) {
        const qreal jetzt = massstab->faktor();
        const qreal anteil = std::min(static_cast<qreal>(platz.width() - rahmen().width()) / width(),
                                      static_cast<qreal>(platz.height() - rahmen().height()) / height());
        obergrenze = std::max<qreal>(1, std::min(std::floor(jetzt * anteil * 100) / 100, jetzt - 0.01));
        const auto setzen = [this] { massstab->setzen(obergrenze); };
        if (mitRueckmeldung) {
            rueckmeldung.umGroesse(setzen);
        } else {
            rueckmeldung.verbergen();
            setzen();
        }
        infofensterAnpassen(obergrenze);
        aufBildschirmZentrieren(*this);
    }
    // And where it stands, all of it on the screen: a window centred for a
    // smaller size, or grown downwards by the table, moves as far as it has
    // to, its upper left corner first.
    const QRect aussen = frameGeometry();
    const int x = std::max(platz.left(), std::min(aussen.left(), platz.right() + 1 - aussen.width()));
    const int y = std::max(platz.top(), std::min(aussen.top(), platz.bottom() + 1 - aussen.height()));
    if (x != aussen.left() || y != aussen.top()) {
        move(x, y);
    }
}

void TForm1::vollbildUmschalten()
{
    if (isFullScreen()) {
        showNormal();
        if (massstab) {
            groesseAnwenden();
        }
        return;
    }
    if (!massstab) {
        massstab = std::make_unique<Fenstermassstab>(*this, Fenstermassstab::Nebenfenster::Mitnehmen);
    }
    // The classic window, before the screen's size replaces it; the
    // feedback comes back below the game on the screen.
    rueckmeldung.verbergen();
    massstab->festhalten();
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    showFullScreen();
}

void TForm1::resizeEvent(QResizeEvent* ereignis)
{
    if (isFullScreen() && massstab) {
        rueckmeldung.vollbildEinpassen();
    }
    QWidget::resizeEvent(ereignis);
}

bool TForm1::event(QEvent* ereignis)
{
    // Runs once, at the first activation, after the activation itself has
    // been dealt with: the about dialog it opens takes the activation away.
    if (ereignis->type() == QEvent::WindowActivate && !aktiviert) {
        aktiviert = true;
        QTimer::singleShot(0, this, &TForm1::FormActivate);
    }
    return QWidget::event(ereignis);
}

void TForm1::closeEvent(QCloseEvent* ereignis)
{
    ausfuehren(sitzung.beenden());
    QWidget::closeEvent(ereignis);
}

bool TForm1::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (ereignis->type() == QEvent::ToolTip && (objekt == ui.Memo1 || objekt == ui.Memo1->viewport())) {
        return true;
    }
    if (ereignis->type() == QEvent::KeyPress &&
        (objekt == ui.BuZufall || objekt == ui.BuOk || objekt == ui.BuZeigen || objekt == ui.BuHoeren) &&
        korrekturAnnehmen(*static_cast<QKeyEvent*>(ereignis))) {
        return true;
    }
    if (objekt == ui.MaskEdit1 && ereignis->type() == QEvent::KeyPress) {
        const auto* taste = static_cast<QKeyEvent*>(ereignis);
        if (taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter) {
            MaskEdit1KeyPress(QChar(13));
        }
    }
    return QWidget::eventFilter(objekt, ereignis);
}

bool TForm1::korrekturAnnehmen(const QKeyEvent& taste)
{
    const lesoplan::Wirkungen wirkungen = sitzung.tasteAufKnopf(knopftaste(taste));
    const auto* zurAntwort =
        wirkungen.empty() ? nullptr : std::get_if<lesoplan::wirkung::TasteZurAntwort>(&wirkungen.front());
    if (zurAntwort == nullptr) {
        return false;
    }
    QWidget* feld = antwortfeld();
    feld->setFocus(Qt::OtherFocusReason);
    if (inWorten() && zurAntwort->ersetzen) {
        wortfeld->selectAll();
    } else if (inWorten()) {
        wortfeld->moveCursor(QTextCursor::End);
    } else if (zurAntwort->ersetzen) {
        ui.MaskEdit1->selectAll();
    } else {
        ui.MaskEdit1->deselect();
        ui.MaskEdit1->end(false);
    }
    QKeyEvent weiter(QEvent::KeyPress, taste.key(), taste.modifiers(), taste.text(), taste.isAutoRepeat(),
                     static_cast<quint16>(taste.count()));
    QCoreApplication::sendEvent(feld, &weiter);
    return true;
}

void TForm1::FormActivate()
{
    // speech-dispatcher takes seconds to start; asked for on the command
    // line or in the settings file, it does so while the about dialog is
    // open. The file is read again after the dialog, which reports what
    // is wrong in it.
    const lesoplan::Einstellungen ausDerAblage = ablageBeimStartLesen().einstellungen;
    ausfuehren(sitzung.vorbereiten(ausDerAblage, befehlszeile_));
    AblageLesen();
    // Not every window system hands the activation back once the dialogs
    // have closed; the pupil should be able to type straight away.
    activateWindow();
    ausfuehren(sitzung.starten());
}

// What the settings file and the command line ask of the tasks. A file that
// cannot be read, or lines that are not understood, are reported, and the
// game starts with the defaults for what they would have set.
void TForm1::AblageLesen()
{
    const AblageBeimStart ablage = ablageBeimStartLesen();
    const QString vorlesen = QString::fromStdString(lesoplan::ansageEinstellungsfehler());
    for (const QString& meldung : ablage.meldungen) {
        fehlerZeigen(meldung, this, vorlesen);
    }
    const lesoplan::Wirkungen wirkungen = sitzung.einstellen(ablage.einstellungen, befehlszeile_);
    const lesoplan::Einstellungen& einstellungen = sitzung.einstellungen();
    farbenSetzen(einstellungen.kontrast);
    if (einstellungen.schrift == lesoplan::Schrift::Gross) {
        leseschriftEinrichten(einstellungen.stellen);
    }
    if (einstellungen.groesse != groesse_) {
        groesseSetzen(einstellungen.groesse);
    }
    ausfuehren(wirkungen);
}

void TForm1::BuZufallClick()
{
    ausfuehren(sitzung.naechsteZahl());
}

void TForm1::BuOkClick()
{
    ausfuehren(sitzung.antworten(antwortText().toStdString()));
}

void TForm1::MaskEdit1KeyPress(QChar Key)
{
    if (Key == QChar(13)) {
        ausfuehren(sitzung.eingabetaste(antwortText().toStdString()));
    }
}

void TForm1::BuZeigenClick()
{
    ausfuehren(sitzung.loesungZeigen());
}

void TForm1::MaskEdit1Change()
{
    ausfuehren(sitzung.antwortGeaendert(antwortText().toStdString()));
}

void TForm1::BuHoerenClick()
{
    ausfuehren(sitzung.wiederholen());
}

void TForm1::ausfuehren(const lesoplan::Wirkungen& wirkungen)
{
    for (const lesoplan::Wirkung& wirkung : wirkungen) {
        ausfuehren(wirkung);
    }
}

void TForm1::ausfuehren(const lesoplan::Wirkung& wirkung)
{
    namespace w = lesoplan::wirkung;
    if (std::holds_alternative<w::Zeigen>(wirkung)) {
        zeigen();
    } else if (const auto* sprechen = std::get_if<w::Sprechen>(&wirkung)) {
        sprecher().vortragen({QString::fromStdString(sprechen->worte), sprechen->saetze});
    } else if (std::holds_alternative<w::StimmeVorbereiten>(wirkung)) {
        sprecher().vorbereiten();
    } else if (std::holds_alternative<w::StimmeBereithalten>(wirkung)) {
        stimmeBereithalten();
    } else if (const auto* info = std::get_if<w::InfofensterZeigen>(&wirkung)) {
        infofensterZeigen(info->groesse);
    } else if (const auto* satz = std::get_if<w::Ansagen>(&wirkung)) {
        ansagen(satz->ziel == lesoplan::Bedienelement::Antwortfeld ? *antwortfeld() : *ui.BuZufall, satz->text);
    } else if (const auto* fokus = std::get_if<w::BeimFokusMarkieren>(&wirkung)) {
        ui.MaskEdit1->beimFokusMarkieren(fokus->markieren);
    } else if (const auto* markieren = std::get_if<w::AntwortMarkieren>(&wirkung)) {
        antwortMarkieren(markieren->teil);
    } else if (std::holds_alternative<w::AntwortLeeren>(wirkung)) {
        antwortLeeren();
    } else if (const auto* meldung = std::get_if<w::Melden>(&wirkung)) {
        meldungZeigen(*meldung);
    } else if (const auto* wunsch = std::get_if<w::ProtokollOeffnen>(&wirkung)) {
        protokollOeffnen(*wunsch);
    } else if (const auto* zeile = std::get_if<w::ProtokollSchreiben>(&wirkung)) {
        protokollSchreiben(protokolldatei.get(), zeile->zeile);
    } else if (std::holds_alternative<w::ProtokollSchliessen>(wirkung)) {
        protokollBeenden(protokolldatei, this);
    }
    // w::TasteZurAntwort needs the key it is about: korrekturAnnehmen
    // carries it out where the key is at hand.
}

void TForm1::infofensterZeigen(int prozent)
{
    // At the size the teacher set, like the window.
    if (prozent != groesse_) {
        groesseSetzen(prozent);
    } else if (massstab) {
        groesseAnwenden();
    }
    if (AboutBox != nullptr) {
        AboutBox->exec();
    }
}

void TForm1::stimmeBereithalten()
{
    if (Sprachausgabe::dienstLaeuft() || Sprachausgabe::tondienstLaeuft()) {
        // Connecting to speech-dispatcher and asking for its voices takes
        // more than a second, whether it runs already or is started for it.
        // The voice does it now, in its own thread, once the window is up,
        // and says nothing. A speech-dispatcher started for it ends by
        // itself a few seconds after the game has gone.
        sprecher().vorbereiten();
    } else {
        // Without a sound server a voice is not likely to be heard: what it
        // needs from the disk is loaded in the background, and no service
        // is started for a voice nobody has asked for yet.
        Sprachausgabe::vorladen();
    }
}

void TForm1::antwortMarkieren(const std::optional<lesoplan::Markierung>& teil)
{
    if (inWorten() && teil) {
        wortfeld->markieren(static_cast<int>(teil->zeichen), static_cast<int>(teil->laenge));
    } else if (inWorten()) {
        wortfeld->selectAll();
    } else if (ui.MaskEdit1->hasFocus() || !QAccessible::isActive()) {
        ui.MaskEdit1->selectAll();
    }
    // Otherwise the field selects the answer as the focus comes to it,
    // after a screen reader has heard of the focus (see Eingabefeld).
}

void TForm1::antwortLeeren()
{
    const QSignalBlocker still(antwortfeld());
    if (inWorten()) {
        wortfeld->setText(QString());
    } else {
        ui.MaskEdit1->clear();
    }
}

void TForm1::meldungZeigen(const lesoplan::wirkung::Melden& meldung)
{
    QMessageBox box(QMessageBox::Warning, Anwendungstitel(), QString::fromStdString(meldung.text), QMessageBox::Ok,
                    this);
    box.setObjectName(QStringLiteral("Sprachmeldung"));
    meldungVorlesbar(box);
    box.exec();
    // As after the about dialog: the pupil types on without a click.
    activateWindow();
}

void TForm1::protokollOeffnen(const lesoplan::wirkung::ProtokollOeffnen& wunsch)
{
    std::optional<Protokollbeginn> beginn = protokollBeginnen(wunsch.ordner, wunsch.nameFragen, this);
    if (!beginn) {
        ausfuehren(sitzung.ohneProtokoll());
        return;
    }
    protokolldatei = std::move(beginn->datei);
    ausfuehren(sitzung.protokollGeoeffnet(std::move(beginn->name)));
}

Sprecher& TForm1::sprecher()
{
    if (!sprecher_) {
        sprecher_ = sprecherfabrik();
        connect(sprecher_.get(), &Sprecher::bereit, this, [this] { ausfuehren(sitzung.stimmeBereit()); });
        connect(sprecher_.get(), &Sprecher::fehlt, this, [this](Sprachmangel mangel) {
            ausfuehren(sitzung.stimmeFehlt(sprachmangelText(mangel).toStdString()));
        });
    }
    return *sprecher_;
}

void TForm1::zeigen()
{
    const lesoplan::Ansicht ansicht = sitzung.ansicht();

    // A new task is shown afresh; otherwise the box stays as it is,
    // selection and scrolling too, unless it is to show something else now.
    // A word too long for a line breaks between its parts, with a hyphen.
    QStringList zeilen;
    for (const std::string& zeile : ansicht.aufgabenZeilen) {
        zeilen << aufgabenbox::zeileFuerBox(*ui.Memo1, QString::fromStdString(zeile));
    }
    if (ansicht.aufgabe != gezeigt.aufgabe || ui.Memo1->toPlainText() != zeilen.join(QLatin1Char('\n'))) {
        ui.Memo1->clear();
        for (const QString& zeile : zeilen) {
            ui.Memo1->appendPlainText(zeile);
        }
    }
    bild->zeigen(ansicht.rueckmeldung);
    beschriften(*ui.LaErgebnis, ansicht.ergebnis);
    beschriften(*ui.LaRichtig, ansicht.richtig);
    beschriften(*ui.LaFalsch, ansicht.falsch);
    ui.BuOk->setEnabled(ansicht.okMoeglich);
    ui.BuZufall->setEnabled(ansicht.naechsteMoeglich);
    ui.BuZeigen->setEnabled(ansicht.loesungMoeglich);
    ui.BuZeigen->setVisible(ansicht.loesungSichtbar);
    // The reading game's window stays as it always was; the control is
    // reached by Tab, but a click leaves the focus where the pupil types.
    if (ansicht.hoerknopf && ansicht.hoerknopf != gezeigt.hoerknopf) {
        const lesoplan::Hoerknopfansicht& knopf = *ansicht.hoerknopf;
        ui.BuHoeren->setVisible(knopf.sichtbar);
        ui.BuHoeren->setFocusPolicy(knopf.sichtbar ? Qt::TabFocus : Qt::NoFocus);
        ui.BuHoeren->setEnabled(knopf.moeglich);
        ui.BuHoeren->setToolTip(QString::fromStdString(knopf.hinweis));
    }
    beschriften(*ui.Label1, ansicht.anweisung);
    beschriften(*ui.Label2, ansicht.zweiteAnweisung);
    ui.MaskEdit1->setMaxLength(static_cast<int>(ansicht.antwortgrenze));
    wortfeld->setMaxLength(static_cast<int>(ansicht.antwortgrenze));
    if (wortfeld->isHidden() == inWorten()) {
        wortfeld->setVisible(inWorten());
        ui.MaskEdit1->setVisible(!inWorten());
    }
    wortfeldAnpassen();
    // A window grown for the feedback below the game, where it stands
    // centred for its size without it, would grow past the lower edge of
    // the screen, or past all of it when large.
    if (rueckmeldung.zeigen(ansicht.rueckmeldung)) {
        insFreieBringen(true);
    }
    benennen(ansicht);
    gezeigt = ansicht;
}

QWidget* TForm1::antwortfeld() const
{
    return inWorten() ? static_cast<QWidget*>(wortfeld) : ui.MaskEdit1;
}

QString TForm1::antwortText() const
{
    return inWorten() ? wortfeld->text() : ui.MaskEdit1->text();
}

void TForm1::wortfeldAnpassen()
{
    const int hoehe = inWorten() ? std::max(wortfeld->noetigeHoehe(), ui.MaskEdit1->height()) : wortfeld->height();
    const int zuwachs = hoehe - wortfeld->height();
    if (zuwachs == 0) {
        return;
    }
    const auto verschieben = [zuwachs](QWidget& eltern, const QWidget& oben) {
        const int unterkante = oben.geometry().bottom();
        for (QWidget* kind : eltern.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (kind != &oben && !kind->isWindow() && kind->y() > unterkante) {
                kind->move(kind->x(), kind->y() + zuwachs);
            }
        }
    };
    verschieben(*ui.Panel1, *wortfeld);
    wortfeld->resize(wortfeld->width(), hoehe);
    verschieben(*this, *ui.Panel1);
    ui.Panel1->resize(ui.Panel1->width(), ui.Panel1->height() + zuwachs);
    setFixedSize(width(), height() + zuwachs);
    insFreieBringen(false);
}

void TForm1::FrageZeichnen()
{
    bild->FrageZeichnen();
}

void TForm1::LachenZeichnen()
{
    bild->LachenZeichnen();
}

void TForm1::TrauerZeichnen()
{
    bild->TrauerZeichnen();
}

void TForm1::beschriften(QLabel& label, const std::string& utf8)
{
    const QString text = QString::fromStdString(utf8);
    if (label.text() != text) {
        label.setText(text);
        label.adjustSize();
    }
}

void TForm1::farbenSetzen(lesoplan::Kontrast kontrast)
{
    const bool hoch = kontrast == lesoplan::Kontrast::Hoch;
    const auto faerben = [](QLabel* label, const QColor& farbe) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, farbe);
        label->setPalette(palette);
    };
    // The window's red reaches its scroll bars' arrows too; those stay.
    for (QLabel* anweisung : {ui.Label1, ui.Label2, ui.Label3}) {
        faerben(anweisung, hoch ? farben::RotDunkel : farben::Rot);
    }
    for (QLabel* ergebnis : {ui.LaErgebnis, ui.LaFalsch, ui.LaRichtig}) {
        faerben(ergebnis, hoch ? farben::BlaugruenDunkel : farben::Blaugruen);
    }
}

void TForm1::benennen(const lesoplan::Ansicht& ansicht)
{
    // A screen reader speaks every change it is told of, so only changes
    // are told.
    const auto name = [this](QWidget& widget, const std::string& utf8) {
        ansage.benennen(widget, QString::fromStdString(utf8));
    };
    const auto beschreibung = [this](QWidget& widget, const std::string& utf8) {
        ansage.beschreiben(widget, QString::fromStdString(utf8));
    };
    name(*ui.Memo1, "Aufgabe");
    // Its hint «Text bearbeiten» is never shown, and it is not edited.
    beschreibung(*ui.Memo1, ansicht.aufgabeBeschreibung);
    ui.Memo1->setProperty(aufgabenbox::Vorlesetext, QString::fromStdString(ansicht.aufgabeVorlesen));
    name(*ui.Panel1, "Antwort");
    name(*antwortfeld(), ansicht.antwortfeldName);
    beschreibung(*antwortfeld(), ansicht.antwortfeldBeschreibung);
    // Its long hint stays the tooltip; after a verdict it would be read
    // out each time the focus comes back.
    beschreibung(*ui.BuZufall, "Gibt dir eine neue Zahl.");
    // Its tooltip names the key in brackets, which would be read out.
    if (ansicht.hoerknopf) {
        beschreibung(*ui.BuHoeren, lesoplan::vorlesetext(ansicht.hoerknopf->hinweis));
    }
    // The instructions are said with the task, not on every way into the
    // panel around them.
    name(*ui.Label1, lesoplan::vorlesetext(ansicht.anweisung));
    name(*ui.Label2, lesoplan::vorlesetext(ansicht.zweiteAnweisung));
    name(*ui.Label3, lesoplan::vorlesetext(alsUtf8(ui.Label3->text())));
    beschreibung(*ui.LaErgebnis, "Ergebnis");
    name(*ui.LaRichtig, ansicht.richtigName);
    name(*ui.LaFalsch, ansicht.falschName);
}

void TForm1::ansagen(QWidget& ziel, const std::string& utf8)
{
    ansage.mitFokus(ziel, QString::fromStdString(utf8));
}
