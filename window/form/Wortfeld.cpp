// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Wortfeld.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {
// Little room around the text, so that one line fits where the classic
// one-line field stood.
constexpr qreal Rand = 2;
} // namespace

Wortfeld::Wortfeld(QWidget* parent) : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // The field grows with its text; nothing needs scrolling.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    document()->setDocumentMargin(Rand);
    QPalette farben = palette();
    farben.setColor(QPalette::Inactive, QPalette::Highlight, farben.color(QPalette::Active, QPalette::Highlight));
    farben.setColor(QPalette::Inactive, QPalette::HighlightedText,
                    farben.color(QPalette::Active, QPalette::HighlightedText));
    setPalette(farben);
    connect(this, &QPlainTextEdit::textChanged, this, &Wortfeld::kuerzen);
}

void Wortfeld::setMaxLength(int laenge)
{
    hoechstlaenge = std::max(laenge, 0);
    kuerzen();
}

void Wortfeld::markieren(int zeichen, int laenge)
{
    const int ende = static_cast<int>(toPlainText().size());
    QTextCursor zeiger(document());
    zeiger.setPosition(std::clamp(zeichen, 0, ende));
    zeiger.setPosition(std::clamp(zeichen + laenge, 0, ende), QTextCursor::KeepAnchor);
    setTextCursor(zeiger);
}

int Wortfeld::noetigeHoehe() const
{
    // As the field lays out its text: at the width inside its frame, which
    // is its viewport's without scroll bars, within the document's margins.
    const qreal breite = contentsRect().width() - 2 * Rand;
    QTextOption umbruch = document()->defaultTextOption();
    umbruch.setWrapMode(wordWrapMode());
    QTextLayout satz(toPlainText(), font());
    satz.setTextOption(umbruch);
    satz.beginLayout();
    int zeilen = 0;
    for (QTextLine linie = satz.createLine(); linie.isValid(); linie = satz.createLine()) {
        linie.setLineWidth(breite);
        ++zeilen;
    }
    satz.endLayout();
    zeilen = std::max(zeilen, 1);
    const int rahmen = height() - contentsRect().height();
    return static_cast<int>(std::ceil(zeilen * fontMetrics().lineSpacing() + 2 * Rand)) + rahmen;
}

void Wortfeld::keyPressEvent(QKeyEvent* ereignis)
{
    if (ereignis->key() == Qt::Key_Return || ereignis->key() == Qt::Key_Enter) {
        ereignis->accept();
        Q_EMIT abschicken();
        return;
    }
    QPlainTextEdit::keyPressEvent(ereignis);
}

void Wortfeld::insertFromMimeData(const QMimeData* quelle)
{
    QString text = quelle->text();
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    insertPlainText(text);
}

void Wortfeld::kuerzen()
{
    const QString text = toPlainText();
    if (text.size() <= hoechstlaenge) {
        return;
    }
    // The text past the limit is dropped; the cursor stays where it was.
    const int stelle = std::min(textCursor().position(), hoechstlaenge);
    {
        const QSignalBlocker ruhe(this);
        setPlainText(text.left(hoechstlaenge));
        QTextCursor zeiger = textCursor();
        zeiger.setPosition(stelle);
        setTextCursor(zeiger);
    }
    Q_EMIT textChanged();
}
