#include "Eingabefeld.h"

#include <QFocusEvent>

void Eingabefeld::focusInEvent(QFocusEvent* ereignis)
{
    const bool warMarkiert = hasSelectedText();
    QLineEdit::focusInEvent(ereignis);
    if (!warMarkiert) {
        deselect();
    }
}
