// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TForm1.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTimer>

#include "Ablage.h"
#include "About/TAboutBox.h"
#include "Anwendung.h"
#include "Farben.h"
#include "Fensterlage.h"
#include "Schriften.h"

TForm1* Form1 = nullptr;

namespace {

// A stored hint is "short|long"; the tooltip shows the short part, with a
// carriage return or a line feed as a line break.
QString kurzerHinweis(const QString& hinweis)
{
    QString kurz = hinweis.section(QLatin1Char('|'), 0, 0);
    kurz.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return kurz;
}

} // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent)
{
    ui.setupUi(this);
    setFixedSize(632, 453);
    bild = new Rueckmeldebild(this);

    knopfflaecheAlsHintergrund(*this);
    schriften::setzen(*this, schriften::Arial(19), farben::Rot, QPalette::WindowText);

    for (QLabel* ergebnis : {ui.LaErgebnis, ui.LaFalsch, ui.LaRichtig}) {
        schriften::setzen(*ergebnis, schriften::Arial(19), farben::Blaugruen, QPalette::WindowText);
    }
    ui.Label3->setFont(schriften::Arial(16));
    schriften::setzen(*ui.Memo1, schriften::CourierNew(13), farben::Schwarz, QPalette::Text);
    schriften::setzen(*ui.MaskEdit1, schriften::CourierNew(15), farben::Schwarz, QPalette::Text);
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

    connect(ui.BuZufall, &QPushButton::clicked, this, &TForm1::BuZufallClick);
    connect(ui.BuOk, &QPushButton::clicked, this, &TForm1::BuOkClick);
    connect(ui.BuZeigen, &QPushButton::clicked, this, &TForm1::BuZeigenClick);
    connect(ui.MaskEdit1, &QLineEdit::textChanged, this, &TForm1::MaskEdit1Change);

    aufBildschirmZentrieren(*this);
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

bool TForm1::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (ereignis->type() == QEvent::ToolTip && (objekt == ui.Memo1 || objekt == ui.Memo1->viewport())) {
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

void TForm1::FormActivate()
{
    spiel.Randomize();
    if (AboutBox != nullptr) {
        AboutBox->exec();
    }
    AblageLesen();
    // Not every window system hands the activation back once the dialogs
    // have closed; the pupil should be able to type straight away.
    activateWindow();
    spiel.starten();
    WorteZeigen();
    ui.MaskEdit1->setFocus();
    FrageZeichnen();
}

// What the settings file and the command line ask of the tasks. A file that
// cannot be read, or lines that are not understood, are reported, and the
// game starts with the defaults for what they would have set.
void TForm1::AblageLesen()
{
    const AblageBeimStart ablage = ablageBeimStartLesen();
    for (const QString& meldung : ablage.meldungen) {
        fehlerZeigen(meldung, this);
    }
    lesoplan::Einstellungen einstellungen = ablage.einstellungen;
    befehlszeile_.anwenden(einstellungen);
    spiel.einstellen(einstellungen);
}

void TForm1::WorteZeigen()
{
    for (const std::string& zeile : spiel.worte()) {
        ui.Memo1->appendPlainText(QString::fromStdString(zeile));
    }
}

void TForm1::BuZufallClick()
{
    spiel.neueAufgabe();
    beschriften(*ui.LaErgebnis, spiel.ergebnisText());
    ui.Memo1->clear();
    WorteZeigen();
    ui.MaskEdit1->setText(QString());
    ui.MaskEdit1->setFocus();
    ui.BuZufall->setEnabled(spiel.naechsteMoeglich());
    ui.BuZeigen->setEnabled(spiel.loesungMoeglich());
    ui.BuZeigen->setVisible(spiel.loesungSichtbar());
    FrageZeichnen();
}

void TForm1::BuOkClick()
{
    const bool richtig = spiel.antworten(ui.MaskEdit1->text().toStdString());
    ui.BuZeigen->setVisible(spiel.loesungSichtbar());
    ui.BuZeigen->setEnabled(spiel.loesungMoeglich());
    if (richtig) {
        LachenZeichnen();
    } else {
        TrauerZeichnen();
    }
    beschriften(*ui.LaErgebnis, spiel.ergebnisText());
    ui.BuOk->setEnabled(spiel.okMoeglich());
    ui.BuZufall->setEnabled(spiel.naechsteMoeglich());
    ui.BuZufall->setFocus();
    beschriften(*ui.LaRichtig, spiel.richtigText());
    beschriften(*ui.LaFalsch, spiel.falschText());
}

void TForm1::MaskEdit1KeyPress(QChar Key)
{
    if (spiel.okMoeglich() && Key == QChar(13)) {
        BuOkClick();
    }
}

void TForm1::BuZeigenClick()
{
    spiel.loesungZeigen();
    beschriften(*ui.LaErgebnis, spiel.ergebnisText());
    ui.MaskEdit1->setFocus();
}

void TForm1::MaskEdit1Change()
{
    spiel.antwortGeaendert(ui.MaskEdit1->text().toStdString());
    beschriften(*ui.LaErgebnis, spiel.ergebnisText());
    ui.BuOk->setEnabled(spiel.okMoeglich());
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
