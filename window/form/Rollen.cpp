// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Rollen.h"

#include "Aufgabenbox.h"
#include "Eingabefeld.h"

#include <QAccessibleWidget>
#include <QLineEdit>
#include <QPlainTextEdit>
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
    if (klasse == QLatin1String("QPlainTextEdit") && widget->objectName() == QLatin1String("Memo1") &&
        widget->parentWidget() != nullptr && widget->parentWidget()->inherits("TForm1")) {
        return aufgabenbox::zugang(static_cast<QPlainTextEdit*>(widget));
    }
    if (klasse == QLatin1String("Eingabefeld")) {
        return eingabefeld::zugang(static_cast<QLineEdit*>(widget));
    }
    // What is said anew each time it is shown.
    if (klasse == QLatin1String("QWidget") && widget->objectName() == QLatin1String("Ansage")) {
        return new QAccessibleWidget(widget, QAccessible::Notification);
    }
    // The instructions: said with the task; as labels a screen reader
    // would read them out on every way into the panel around them.
    if (klasse == QLatin1String("QLabel") && widget->objectName().startsWith(QLatin1String("Label")) &&
        widget->parentWidget() != nullptr && widget->parentWidget()->objectName() == QLatin1String("Panel1")) {
        return new QAccessibleWidget(widget, QAccessible::Paragraph);
    }
    if (klasse == QLatin1String("Rueckmeldebild")) {
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    }
    if (klasse == QLatin1String("QFrame") && widget->objectName() == QLatin1String("Panel1") &&
        widget->parentWidget() != nullptr && widget->parentWidget()->inherits("TForm1")) {
        // Orca says a section no more than its controls: «Antwort Panel»
        // before the field would say again what the field's name says.
        return new QAccessibleWidget(widget, QAccessible::Section);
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
