// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QString>

class QWidget;

// The application title: the program's name with only its first letter in
// capitals ("lesoplan" gives "Lesoplan").
[[nodiscard]] QString Anwendungstitel();

// The standard error box: the message and a full stop, the application title
// as caption, a stop icon and an OK button.
void fehlerZeigen(const QString& meldung, QWidget* eltern = nullptr);
// The same, but a screen reader reads `vorlesen` instead of the message,
// where it is not empty.
void fehlerZeigen(const QString& meldung, QWidget* eltern, const QString& vorlesen);

// Reports an error that leaves an event handler in the standard error box
// and carries on with the next event, instead of letting it end the program.
// Gives Qt's own words in German, whatever the locale, read from the disk
// when Qt first asks for one.
class LesoplanAnwendung : public QApplication {
    Q_OBJECT
public:
    LesoplanAnwendung(int& argc, char** argv);

    bool notify(QObject* empfaenger, QEvent* ereignis) override;
};
