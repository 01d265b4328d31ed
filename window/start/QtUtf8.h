// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

#include <string>

// Bytes and UTF-8 text as a std::string made by the program's own code.
// QByteArray::toStdString, and QString's through it, make the string in
// Qt's library, which calls the C++ library's own copy of std::string:
// code that nothing else of the game's start runs, and which the system
// maps in blocks of 64 KB. The start uses these instead.
[[nodiscard]] inline std::string alsStdString(const QByteArray& bytes)
{
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

[[nodiscard]] inline std::string alsUtf8(const QString& text)
{
    return alsStdString(text.toUtf8());
}
