// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Rollen.h"

#include <QAccessibleWidget>
#include <QWidget>

#include <mutex>

namespace {

QAccessibleInterface* rolleWaehlen(const QString& klasse, QObject* objekt)
{
    if (objekt == nullptr || !objekt->isWidgetType()) {
        return nullptr;
    }
    auto* widget = static_cast<QWidget*>(objekt);
    if (klasse == QLatin1String("TForm1")) {
        return new QAccessibleWidget(widget, QAccessible::Window);
    }
    if (klasse == QLatin1String("Rueckmeldebild")) {
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    }
    if (klasse == QLatin1String("QFrame") && widget->objectName() == QLatin1String("Panel1") &&
        widget->parentWidget() != nullptr && widget->parentWidget()->inherits("TForm1")) {
        return new QAccessibleWidget(widget, QAccessible::Grouping);
    }
    return nullptr;
}

} // namespace

void rollenEinrichten()
{
    // Qt keeps every factory it is given, so one is enough for all windows.
    static std::once_flag eingerichtet;
    std::call_once(eingerichtet, [] { QAccessible::installFactory(rolleWaehlen); });
}
