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
    eigeneNamen.try_emplace(&ziel, ziel.accessibleName());
    // As it is heard now: a button without a name of its own is heard by
    // its caption.
    const QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(&ziel);
    const QString name = zugang != nullptr ? zugang->text(QAccessible::Name) : ziel.accessibleName();
    // Orca joins the lines of a name: a full stop ends what is said before
    // the name begins.
    const bool satzende =
        text.endsWith(QLatin1Char('.')) || text.endsWith(QLatin1Char('!')) || text.endsWith(QLatin1Char(','));
    const QString gesagt = satzende || text.isEmpty() ? text : text + QLatin1Char('.');
    ziel.setAccessibleName(name.isEmpty() ? gesagt : gesagt + QLatin1Char('\n') + name);
    ziel.setFocus();
#endif
}

void Ansage::benennen(QWidget& widget, const QString& text)
{
    eigeneNamen[&widget] = text;
    // What is being said stays until the focus leaves.
    if (&widget != traeger && widget.accessibleName() != text) {
        widget.setAccessibleName(text);
    }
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
        traeger->setAccessibleName(eigeneNamen[traeger]);
    }
    traeger = nullptr;
}
