// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Fenstermassstab.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextDocument>
#include <QTextEdit>
#include <QWidget>

#include <algorithm>
#include <cmath>

#include "Massstabstil.h"
#include "Nebenfenstermassstab.h"

namespace {

int gross(int wert, qreal faktor)
{
    return static_cast<int>(std::lround(wert * faktor));
}

// Edges rather than width and height, so that two controls that touch at
// 100 % still touch.
QRect gross(const QRect& r, qreal faktor, QPoint versatz)
{
    const int links = gross(r.left(), faktor);
    const int oben = gross(r.top(), faktor);
    const int rechts = gross(r.left() + r.width(), faktor);
    const int unten = gross(r.top() + r.height(), faktor);
    return QRect(links, oben, rechts - links, unten - oben).translated(versatz);
}

// Widgets that lay out their own inner widgets: those are left to them.
bool setztSelbst(const QWidget& widget)
{
    return widget.layout() != nullptr || qobject_cast<const QAbstractScrollArea*>(&widget) != nullptr ||
           qobject_cast<const QLineEdit*>(&widget) != nullptr ||
           qobject_cast<const QAbstractButton*>(&widget) != nullptr ||
           qobject_cast<const QAbstractSpinBox*>(&widget) != nullptr ||
           qobject_cast<const QComboBox*>(&widget) != nullptr || qobject_cast<const QLabel*>(&widget) != nullptr;
}

// The text of a text box, whose margin grows with it.
QTextDocument* dokumentVon(const QWidget& widget)
{
    if (const auto* text = qobject_cast<const QPlainTextEdit*>(&widget)) {
        return text->document();
    }
    if (const auto* text = qobject_cast<const QTextEdit*>(&widget)) {
        return text->document();
    }
    return nullptr;
}

} // namespace

Fenstermassstab::Fenstermassstab(QWidget& fenster, Nebenfenster nebenfenster) : fenster_(fenster)
{
    // Drawn larger here, not again as a window that opens over another.
    fenster_.setProperty(Nebenfenstermassstab::EigenerMassstab, true);
    if (nebenfenster == Nebenfenster::Mitnehmen) {
        nebenfenster_ = std::make_unique<Nebenfenstermassstab>();
    }
}

Fenstermassstab::~Fenstermassstab() = default;

QSize Fenstermassstab::grundgroesse() const
{
    return erfasst_ ? grundgroesse_ : fenster_.size();
}

void Fenstermassstab::erfassen()
{
    teile_.clear();
    grundgroesse_ = fenster_.size();
    Teil ganzes;
    ganzes.widget = &fenster_;
    ganzes.geometrie = QRect(QPoint(0, 0), grundgroesse_);
    ganzes.eigeneSchrift = true;
    ganzes.schrift = fenster_.font();
    teile_.push_back(ganzes);
    for (QWidget* kind : fenster_.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!kind->isWindow()) {
            erfassen(*kind, true);
        }
    }
    erfasst_ = true;
}

void Fenstermassstab::erfassen(QWidget& widget, bool platziert)
{
    Teil teil;
    teil.widget = &widget;
    teil.geometrie = widget.geometry();
    // A part that a layout of its window places is left to that layout,
    // which lays it out at the size the window is drawn at.
    const QWidget* eltern = widget.parentWidget();
    teil.platziert =
        platziert && (eltern == nullptr || eltern->layout() == nullptr || eltern->layout()->indexOf(&widget) < 0);
    teil.eigeneSchrift = widget.testAttribute(Qt::WA_SetFont);
    teil.schrift = widget.font();
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        teil.passtSichAn = !label->wordWrap() && label->pixmap().isNull() && !label->hasScaledContents();
    }
    if (const auto* knopf = qobject_cast<const QAbstractButton*>(&widget)) {
        teil.bildgroesse = knopf->iconSize();
    }
    // A panel's own lines; a styled frame takes its width from the style.
    if (const auto* rahmen = qobject_cast<const QFrame*>(&widget);
        rahmen != nullptr && rahmen->frameShape() != QFrame::StyledPanel) {
        teil.linienbreite = rahmen->lineWidth();
        teil.mittellinienbreite = rahmen->midLineWidth();
    }
    if (const QTextDocument* dokument = dokumentVon(widget)) {
        teil.dokumentrand = dokument->documentMargin();
    }
    teile_.push_back(teil);
    const bool innenPlatziert = platziert && !setztSelbst(widget);
    for (QWidget* kind : widget.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!kind->isWindow()) {
            erfassen(*kind, innenPlatziert);
        }
    }
}

void Fenstermassstab::setzen(qreal faktor)
{
    if (!erfasst_ && faktor == 1) {
        return;
    }
    if (!erfasst_) {
        erfassen();
    }
    anwenden(faktor, QPoint(0, 0));
    fenster_.setFixedSize(gross(QRect(QPoint(0, 0), grundgroesse_), faktor, QPoint(0, 0)).size());
}

void Fenstermassstab::festhalten()
{
    if (!erfasst_) {
        erfassen();
    }
}

void Fenstermassstab::einpassen(QSize flaeche)
{
    festhalten();
    const qreal faktor = std::min(static_cast<qreal>(flaeche.width()) / grundgroesse_.width(),
                                  static_cast<qreal>(flaeche.height()) / grundgroesse_.height());
    const QSize inhalt = gross(QRect(QPoint(0, 0), grundgroesse_), faktor, QPoint(0, 0)).size();
    anwenden(faktor, QPoint((flaeche.width() - inhalt.width()) / 2, (flaeche.height() - inhalt.height()) / 2));
}

void Fenstermassstab::aufnehmen(QWidget& teil)
{
    // Not taken down yet, the window takes the part down with the rest.
    if (!erfasst_) {
        return;
    }
    erfassen(teil, true);
    anwenden(faktor_, versatz_);
}

void Fenstermassstab::vergessen()
{
    if (!erfasst_) {
        return;
    }
    setzen(1);
    teile_.clear();
    erfasst_ = false;
}

// Every kind of widget the game has, each with what it scales, in one place.
// NOLINTNEXTLINE(readability-function-cognitive-complexity)
void Fenstermassstab::anwenden(qreal faktor, QPoint versatz)
{
    faktor_ = faktor;
    inhalt_ = gross(QRect(QPoint(0, 0), grundgroesse_), faktor, versatz);
    versatz_ = versatz;
    if (nebenfenster_) {
        nebenfenster_->setzen(faktor);
    }
    // Kept until every widget has left it for the new one.
    // cppcheck-suppress unreadVariable
    std::unique_ptr<Massstabstil> alterStil = std::move(stil_);
    if (faktor != 1) {
        stil_ = std::make_unique<Massstabstil>(faktor);
    }
    // The style first: the sizes that the fonts and geometries bring about
    // are measured by it. Inner widgets made since are reached too.
    fenster_.setStyle(stil_.get());
    // Dialogs of the window are windows of their own, with their own factor.
    for (QWidget* widget : fenster_.findChildren<QWidget*>()) {
        if (widget->window() == &fenster_) {
            widget->setStyle(stil_.get());
        }
    }
    for (const Teil& teil : teile_) {
        if (teil.widget.isNull() || !teil.eigeneSchrift) {
            continue;
        }
        teil.widget->setFont(faktor == 1 ? teil.schrift : grosseSchrift(teil.schrift, faktor));
    }
    for (const Teil& teil : teile_) {
        QWidget* widget = teil.widget.data();
        if (widget == nullptr) {
            continue;
        }
        if (auto* knopf = qobject_cast<QAbstractButton*>(widget)) {
            knopf->setIconSize(
                faktor == 1 ? teil.bildgroesse
                            : QSize(gross(teil.bildgroesse.width(), faktor), gross(teil.bildgroesse.height(), faktor)));
        }
        if (auto* rahmen = qobject_cast<QFrame*>(widget); rahmen != nullptr && teil.linienbreite >= 0) {
            rahmen->setLineWidth(gross(teil.linienbreite, faktor));
            rahmen->setMidLineWidth(gross(teil.mittellinienbreite, faktor));
        }
        if (QTextDocument* dokument = dokumentVon(*widget); dokument != nullptr && teil.dokumentrand >= 0) {
            // The margin is no change of the text: a field that reports
            // one would have the game take the same answer as a new one.
            const QSignalBlocker stumm(dokument);
            dokument->setDocumentMargin(teil.dokumentrand * faktor);
        }
        if (!teil.platziert) {
            continue;
        }
        const bool obenImFenster = widget->parentWidget() == &fenster_;
        if (faktor == 1 && versatz.isNull()) {
            widget->setGeometry(teil.geometrie);
        } else if (teil.passtSichAn) {
            widget->move(gross(teil.geometrie, faktor, obenImFenster ? versatz : QPoint(0, 0)).topLeft());
            widget->adjustSize();
        } else {
            widget->setGeometry(gross(teil.geometrie, faktor, obenImFenster ? versatz : QPoint(0, 0)));
        }
    }
}
