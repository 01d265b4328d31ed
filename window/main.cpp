// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QIcon>

#include "About/TAboutBox.h"
#include "Anwendung.h"
#include "TForm1.h"

int main(int argc, char** argv)
{
    // Lives for the whole run; everything below reaches it through qApp.
    // cppcheck-suppress unreadVariable
    LesoplanAnwendung anwendung(argc, argv);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/bilder/schuessel.xpm")));
    // Lets the desktop match the windows to the installed entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("de.lesoplan.Lesoplan"));

    TForm1 hauptfenster;
    Form1 = &hauptfenster;
    TAboutBox info;
    AboutBox = &info;

    hauptfenster.show();
    // Without a window manager nothing else activates the window, and the
    // game starts with the first activation.
    hauptfenster.activateWindow();
    QApplication::exec();
    // The windows end with main; nothing may reach them after.
    Form1 = nullptr;
    AboutBox = nullptr;
    return 0;
}
