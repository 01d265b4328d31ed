// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Nebenfenstermassstab.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMessageBox>
#include <QWidget>

#include "Massstabstil.h"

namespace {

// A window that opens over another one: a dialog, a menu, a tooltip.
bool istNebenfenster(const QWidget& widget)
{
    return widget.isWindow() && widget.windowType() != Qt::Window && widget.windowType() != Qt::Desktop &&
           !widget.property(Nebenfenstermassstab::EigenerMassstab).toBool();
}

// The style that the window was given here; none when it was not.
Massstabstil* stilVon(const QWidget& fenster)
{
    return fenster.findChild<Massstabstil*>(QString(), Qt::FindDirectChildrenOnly);
}

void stilSetzen(QWidget& widget, Massstabstil& stil)
{
    if (widget.style() == &stil) {
        return;
    }
    // A message box takes its text's interaction from a new style; the
    // one it was given (the handbook's path can be selected) stays.
    auto* box = qobject_cast<QMessageBox*>(&widget);
    const Qt::TextInteractionFlags umgang = box != nullptr ? box->textInteractionFlags() : Qt::NoTextInteraction;
    widget.setStyle(&stil);
    if (box != nullptr) {
        box->setTextInteractionFlags(umgang);
    }
}

} // namespace

Nebenfenstermassstab::Nebenfenstermassstab()
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool Nebenfenstermassstab::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // Before the widget is polished and laid out: what it measures then
    // is measured at its size.
    if (ereignis->type() != QEvent::Polish || !objekt->isWidgetType()) {
        return false;
    }
    auto* widget = static_cast<QWidget*>(objekt);
    if (widget->isWindow()) {
        if (faktor_ == 1 || !istNebenfenster(*widget) || stilVon(*widget) != nullptr) {
            return false;
        }
        // The window's own, gone with it.
        auto* stil = new Massstabstil(faktor_);
        stil->setParent(widget);
        widget->setFont(grosseSchrift(widget->font(), faktor_));
        stilSetzen(*widget, *stil);
        for (QWidget* kind : widget->findChildren<QWidget*>()) {
            if (kind->window() == widget) {
                stilSetzen(*kind, *stil);
            }
        }
        return false;
    }
    // A control made after its window was polished.
    if (Massstabstil* stil = stilVon(*widget->window())) {
        stilSetzen(*widget, *stil);
    }
    return false;
}
