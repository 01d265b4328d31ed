// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Ansage.h"

#include <QAccessible>
#include <QApplication>

void Ansage::sagen(QWidget& fenster, const QString& text)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent ereignis(&fenster, text);
    QAccessible::updateAccessibility(&ereignis);
#else
    QWidget* fokus = QApplication::focusWidget();
    QWidget* ziel = fokus != nullptr && fenster.isAncestorOf(fokus) ? fokus : &fenster;
    // Said again where the last was said, the text changes but once: a
    // description given back would be read out in between.
    if (ziel != traeger) {
        zurueckgeben();
        traeger = ziel;
        eigeneBeschreibung = traeger->accessibleDescription();
    }
    const QString eigene = eigeneBeschreibung.isEmpty() ? traeger->toolTip() : eigeneBeschreibung;
    traeger->setAccessibleDescription(eigene.isEmpty() ? text : text + QLatin1Char('\n') + eigene);
#endif
}

void Ansage::zurueckgeben()
{
    if (traeger != nullptr) {
        traeger->setAccessibleDescription(eigeneBeschreibung);
    }
    traeger = nullptr;
}
