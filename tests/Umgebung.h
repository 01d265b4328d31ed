// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QtGlobal>

// Sets an environment variable for one test and puts it back after.
class Umgebung {
public:
    Umgebung(const char* name, const QByteArray& wert)
        : name_(name), vorher_(qgetenv(name)), war_(qEnvironmentVariableIsSet(name))
    {
        qputenv(name, wert);
    }
    ~Umgebung()
    {
        if (war_) {
            qputenv(name_, vorher_);
        } else {
            qunsetenv(name_);
        }
    }
    Umgebung(const Umgebung&) = delete;
    Umgebung& operator=(const Umgebung&) = delete;
    Umgebung(Umgebung&&) = delete;
    Umgebung& operator=(Umgebung&&) = delete;

private:
    const char* name_;
    QByteArray vorher_;
    bool war_;
};
