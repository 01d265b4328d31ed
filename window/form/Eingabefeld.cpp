// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Eingabefeld.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFocusEvent>
#include <QFontMetrics>

namespace {

// Qt's interfaces declare these without [[nodiscard]]; the overrides follow them.
// NOLINTBEGIN(modernize-use-nodiscard)
class Feldzugang final : public QAccessibleWidget,
                         public QAccessibleTextInterface,
                         public QAccessibleEditableTextInterface {
public:
    explicit Feldzugang(QLineEdit* feld) : QAccessibleWidget(feld, QAccessible::EditableText)
    {
        addControllingSignal(QStringLiteral("textChanged(const QString&)"));
        addControllingSignal(QStringLiteral("returnPressed()"));
    }

    void* interface_cast(QAccessible::InterfaceType art) override
    {
        if (art == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        if (art == QAccessible::EditableTextInterface) {
            return static_cast<QAccessibleEditableTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(art);
    }

    QAccessible::State state() const override
    {
        QAccessible::State zustand = QAccessibleWidget::state();
        zustand.readOnly = feld()->isReadOnly();
        zustand.editable = !feld()->isReadOnly();
        zustand.passwordEdit = feld()->echoMode() != QLineEdit::Normal;
        zustand.selectableText = true;
        return zustand;
    }

    QString text(QAccessible::Text art) const override
    {
        if (art == QAccessible::Value && feld()->echoMode() == QLineEdit::Normal && !feld()->text().isEmpty()) {
            return feld()->text();
        }
        QString text = QAccessibleWidget::text(art);
        if (text.isEmpty() && art == QAccessible::Description) {
            text = feld()->placeholderText();
        }
        return text;
    }

    void setText(QAccessible::Text art, const QString& text) override
    {
        if (art != QAccessible::Value) {
            QAccessibleWidget::setText(art, text);
            return;
        }
        if (!feld()->isReadOnly()) {
            feld()->setText(text);
        }
    }

    QString text(int anfang, int ende) const override
    {
        if (anfang > ende || feld()->echoMode() != QLineEdit::Normal) {
            return {};
        }
        return feld()->text().mid(anfang, ende - anfang);
    }
    int characterCount() const override { return static_cast<int>(feld()->text().size()); }
    int cursorPosition() const override { return feld()->cursorPosition(); }
    void setCursorPosition(int stelle) override { feld()->setCursorPosition(stelle); }

    void selection(int nummer, int* anfang, int* ende) const override
    {
        *anfang = *ende = 0;
        if (nummer == 0 && feld()->hasSelectedText()) {
            *anfang = feld()->selectionStart();
            *ende = feld()->selectionEnd();
        }
    }
    int selectionCount() const override { return feld()->hasSelectedText() ? 1 : 0; }
    void addSelection(int anfang, int ende) override { setSelection(0, anfang, ende); }
    void removeSelection(int nummer) override
    {
        if (nummer == 0) {
            feld()->deselect();
        }
    }
    void setSelection(int nummer, int anfang, int ende) override
    {
        if (nummer == 0) {
            feld()->setSelection(anfang, ende - anfang);
        }
    }

    // Where the character is drawn, measured from where the cursor is.
    QRect characterRect(int stelle) const override
    {
        const QString zeichen = text(stelle, stelle + 1);
        if (zeichen.isEmpty()) {
            return {};
        }
        const QFontMetrics masse(feld()->font());
        const QString text = feld()->text();
        const QRect zeiger = feld()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int x = zeiger.center().x() + masse.horizontalAdvance(text.left(stelle)) -
                      masse.horizontalAdvance(text.left(feld()->cursorPosition()));
        QRect rechteck(x, zeiger.top(), masse.horizontalAdvance(zeichen), masse.height());
        rechteck.moveTo(feld()->mapToGlobal(rechteck.topLeft()));
        return rechteck;
    }
    int offsetAtPoint(const QPoint& punkt) const override
    {
        return feld()->cursorPositionAt(feld()->mapFromGlobal(punkt));
    }
    void scrollToSubstring(int anfang, int ende) override
    {
        feld()->setCursorPosition(ende);
        feld()->setCursorPosition(anfang);
    }

    // One plain run over the whole text.
    QString attributes(int /*stelle*/, int* anfang, int* ende) const override
    {
        *anfang = 0;
        *ende = characterCount();
        return {};
    }

    QString textBeforeOffset(int stelle, QAccessible::TextBoundaryType grenze, int* anfang, int* ende) const override
    {
        if (feld()->echoMode() != QLineEdit::Normal) {
            *anfang = *ende = -1;
            return {};
        }
        return QAccessibleTextInterface::textBeforeOffset(stelle, grenze, anfang, ende);
    }
    QString textAfterOffset(int stelle, QAccessible::TextBoundaryType grenze, int* anfang, int* ende) const override
    {
        if (feld()->echoMode() != QLineEdit::Normal) {
            *anfang = *ende = -1;
            return {};
        }
        return QAccessibleTextInterface::textAfterOffset(stelle, grenze, anfang, ende);
    }
    QString textAtOffset(int stelle, QAccessible::TextBoundaryType grenze, int* anfang, int* ende) const override
    {
        if (feld()->echoMode() != QLineEdit::Normal) {
            *anfang = *ende = -1;
            return {};
        }
        return QAccessibleTextInterface::textAtOffset(stelle, grenze, anfang, ende);
    }

    void deleteText(int anfang, int ende) override { feld()->setText(feld()->text().remove(anfang, ende - anfang)); }
    void insertText(int stelle, const QString& text) override
    {
        feld()->setText(feld()->text().insert(stelle, text));
        feld()->setCursorPosition(stelle + static_cast<int>(text.size()));
    }
    void replaceText(int anfang, int ende, const QString& text) override
    {
        feld()->setText(feld()->text().replace(anfang, ende - anfang, text));
        feld()->setCursorPosition(anfang + static_cast<int>(text.size()));
    }

private:
    QLineEdit* feld() const { return static_cast<QLineEdit*>(widget()); }
};
// NOLINTEND(modernize-use-nodiscard)

} // namespace

Eingabefeld::Eingabefeld(QWidget* parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textEdited, this, [this] { markieren_ = false; });
}

void Eingabefeld::focusInEvent(QFocusEvent* ereignis)
{
    // A screen reader hears of the focus only after this, and reads a
    // selection made before as a change of its own: the old answer would
    // be said before what the focus brings. With one listening, the answer
    // is selected once the focus has been told.
    if (markieren_ && QAccessible::isActive()) {
        QFocusEvent ohneMarkieren(ereignis->type(), Qt::OtherFocusReason);
        QLineEdit::focusInEvent(&ohneMarkieren);
        deselect();
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (hasFocus() && markieren_) {
                    selectAll();
                }
            },
            Qt::QueuedConnection);
        return;
    }
    const bool warMarkiert = hasSelectedText();
    QLineEdit::focusInEvent(ereignis);
    if (markieren_) {
        selectAll();
    } else if (!warMarkiert) {
        deselect();
    }
}

QAccessibleInterface* eingabefeld::zugang(QLineEdit* feld)
{
    return new Feldzugang(feld);
}
