// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Schriften.h"

#include <QStringList>
#include <QWidget>

namespace schriften {

namespace {
QFont schrift(const QStringList& familien, QFont::StyleHint art, int pixel, bool fett = false)
{
    QFont font(familien.front());
    font.setFamilies(familien);
    font.setStyleHint(art);
    font.setPixelSize(pixel);
    font.setBold(fett);
    return font;
}

// For the window's own texts, which the free face covers letter for letter:
// Qt then builds no list of faces to borrow missing letters from, which is
// the costliest part of loading a face. The boxes that show what the pupil
// wrote keep borrowing.
QFont eigeneTexte(QFont font)
{
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}
} // namespace

QFont Arial(int pixel)
{
    return eigeneTexte(schrift({QStringLiteral("Liberation Sans"), QStringLiteral("Arial")}, QFont::SansSerif, pixel));
}

QFont CourierNew(int pixel)
{
    // One name: with a second one in the list, Qt asks at once which faces
    // to borrow missing letters from, the costliest part of loading a face,
    // where one name lets it ask when a letter is missing. The package
    // brings Liberation Mono; where it is missing, fontconfig's aliases of
    // faces with the same metrics give Courier New for it.
    return schrift({QStringLiteral("Liberation Mono")}, QFont::TypeWriter, pixel);
}

QFont MsSansSerifFett(int pixel)
{
    return eigeneTexte(
        schrift({QStringLiteral("Liberation Sans"), QStringLiteral("MS Sans Serif")}, QFont::SansSerif, pixel, true));
}

QFont System(int pixel)
{
    return eigeneTexte(schrift({QStringLiteral("Liberation Sans"), QStringLiteral("System")}, QFont::SansSerif, pixel));
}

QFont Leseschrift(int pixel)
{
    return schrift({QStringLiteral("Liberation Sans")}, QFont::SansSerif, pixel);
}

void setzen(QWidget& control, const QFont& schrift, const QColor& farbe, QPalette::ColorRole rolle)
{
    control.setFont(schrift);
    QPalette palette = control.palette();
    palette.setColor(rolle, farbe);
    control.setPalette(palette);
}

} // namespace schriften
