// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Aufgabenbox.h"

#include <QAccessibleWidget>
#include <QFontMetricsF>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStringList>
#include <QTextCursor>
#include <QTextDocumentFragment>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "Zahlworttrennung.h"

namespace {

// The word with a soft hyphen where the number words let it break; a word
// that may break nowhere is left as it is.
QString geteilt(const QString& wort)
{
    const std::string utf8 = wort.toStdString();
    const std::vector<std::size_t> stellen = lesoplan::trennstellen(utf8);
    if (stellen.empty()) {
        return wort;
    }
    return QString::fromStdString(lesoplan::mitTrennzeichen(utf8, stellen));
}

// Qt's interfaces declare these without [[nodiscard]]; the overrides follow them.
// NOLINTBEGIN(modernize-use-nodiscard)
class Aufgabenzugang final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit Aufgabenzugang(QPlainTextEdit* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType art) override
    {
        if (art == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(art);
    }

    QAccessible::State state() const override
    {
        QAccessible::State zustand = QAccessibleWidget::state();
        zustand.readOnly = true;
        zustand.editable = false;
        zustand.multiLine = false;
        return zustand;
    }

    QString text(QAccessible::Text art) const override
    {
        // Its tooltip «Text bearbeiten» is never shown.
        if (art == QAccessible::Description) {
            return widget()->accessibleDescription();
        }
        if (art == QAccessible::Value) {
            return ganz();
        }
        return QAccessibleWidget::text(art);
    }

    // The text, and where in it the box's cursor is, as near as one can say.
    QString text(int anfang, int ende) const override { return ganz().mid(anfang, ende - anfang); }
    int characterCount() const override { return static_cast<int>(ganz().size()); }
    int cursorPosition() const override { return std::min(box()->textCursor().position(), characterCount()); }
    void setCursorPosition(int /*position*/) override {}

    // It selects nothing of its own.
    void selection(int /*nummer*/, int* anfang, int* ende) const override { *anfang = *ende = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int /*anfang*/, int /*ende*/) override {}
    void removeSelection(int /*nummer*/) override {}
    void setSelection(int /*nummer*/, int /*anfang*/, int /*ende*/) override {}

    QRect characterRect(int /*stelle*/) const override { return {}; }
    int offsetAtPoint(const QPoint& /*punkt*/) const override { return -1; }
    void scrollToSubstring(int /*anfang*/, int /*ende*/) override {}
    QString attributes(int /*stelle*/, int* anfang, int* ende) const override
    {
        *anfang = 0;
        *ende = characterCount();
        return {};
    }

private:
    QPlainTextEdit* box() const { return static_cast<QPlainTextEdit*>(widget()); }
    QString ganz() const { return widget()->property(aufgabenbox::Vorlesetext).toString(); }
};
// NOLINTEND(modernize-use-nodiscard)

} // namespace

namespace aufgabenbox {

QString mitTrennstellen(const QString& zeile)
{
    QStringList woerter = zeile.split(QLatin1Char(' '));
    for (QString& wort : woerter) {
        wort = geteilt(wort);
    }
    return woerter.join(QLatin1Char(' '));
}

qreal zeilenbreite(const QPlainTextEdit& box)
{
    // The box shows its vertical scroll bar always.
    return box.width() - 2 * box.frameWidth() - box.verticalScrollBar()->sizeHint().width() -
           2 * box.document()->documentMargin();
}

QString zeileFuerBox(const QPlainTextEdit& box, const QString& zeile)
{
    const QFontMetricsF masse(box.font());
    const qreal breite = zeilenbreite(box);
    QStringList woerter = zeile.split(QLatin1Char(' '));
    for (QString& wort : woerter) {
        if (masse.horizontalAdvance(wort) > breite) {
            wort = geteilt(wort);
        }
    }
    return woerter.join(QLatin1Char(' '));
}

QString ohneTrennstellen(QString text)
{
    return text.remove(Trennstelle);
}

QAccessibleInterface* zugang(QPlainTextEdit* box)
{
    return new Aufgabenzugang(box);
}

} // namespace aufgabenbox

QMimeData* Aufgabenfeld::createMimeDataFromSelection() const
{
    auto* daten = new QMimeData;
    daten->setText(aufgabenbox::ohneTrennstellen(textCursor().selection().toPlainText()));
    return daten;
}
