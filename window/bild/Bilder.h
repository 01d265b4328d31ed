// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>
#include <QPixmap>

// The program's pictures, compiled in as XPM arrays and read without Qt's
// image readers: a picture loaded from a file or a resource goes through
// QImageReader, which loads every image format plugin and libjpeg to probe
// it, a cost the start would pay for five small pictures (see XpmBild.h).
namespace bilder {

// The application's icon: a bowl.
QIcon schuessel();
// The main window's icon: two clasped hands.
QIcon haende();
// The about dialog's picture: a handshake.
QPixmap haendedruck();
// The OK button's tick, grey when the button is disabled.
QIcon ok();

} // namespace bilder
