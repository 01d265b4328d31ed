// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>

// The program's compiled-in XPM pictures as an image with a colour table,
// as Qt's XPM reader makes it. They are all of one simple kind: one
// character a pixel, at most 256 colours, each given as "#rrggbb" or as
// "None" for the transparent one. Qt's reader parses each header with the
// C library's sscanf, whose code the start would bring into memory for
// that alone. An array of another kind gives a null image.
[[nodiscard]] QImage xpmBild(const char* const* zeilen);
