// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Ansage.h"

#include <QAccessible>
#include <QApplication>

Ansage::Ansage(QWidget& fenster) : QObject(&fenster), fenster_(fenster)
{
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* alt, QWidget* /*neu*/) {
        if (alt != nullptr && alt == traeger) {
            zurueckgeben();
        }
    });
#endif
}

void Ansage::mitFokus(QWidget& ziel, const QString& text)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    ziel.setFocus();
    QAccessibleAnnouncementEvent ereignis(&fenster_, text);
    QAccessible::updateAccessibility(&ereignis);
#else
    zurueckgeben();
    if (QApplication::focusWidget() == &ziel) {
        // Made when first needed: the window's layout knows nothing of it.
        if (bote == nullptr) {
            // Takes no room and no focus; its role comes from its name.
            bote = new QWidget(&fenster_);
            bote->setObjectName(QStringLiteral("Ansage"));
            bote->setFocusPolicy(Qt::NoFocus);
            bote->setAttribute(Qt::WA_TransparentForMouseEvents);
            bote->setFixedSize(0, 0);
        }
        // Shown anew, the notification is read out by its name.
        bote->hide();
        bote->setAccessibleName(text);
        bote->show();
        return;
    }
    traeger = &ziel;
    const QString eigen = eigene[&ziel];
    ziel.setAccessibleDescription(eigen.isEmpty() ? text : text + QLatin1Char('\n') + eigen);
    ziel.setFocus();
#endif
}

void Ansage::beschreiben(QWidget& widget, const QString& text)
{
    const auto [stelle, neu] = eigene.try_emplace(&widget, text);
    if (!neu && stelle->second == text) {
        return;
    }
    stelle->second = text;
    // What is being said stays until the focus leaves.
    if (&widget != traeger) {
        widget.setAccessibleDescription(text);
    }
}

void Ansage::zurueckgeben()
{
    if (traeger != nullptr) {
        traeger->setAccessibleDescription(eigene[traeger]);
    }
    traeger = nullptr;
}
