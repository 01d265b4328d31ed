// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "KurzText.h"
#include "Zeilenliste.h"

namespace lesoplan {

// Appends the German words of the text's digits (up to 60) as one or more
// lines to `ausgabe`; «ungültige Zahl», «zu große Zahl» and «null» stand for
// the other inputs. Lines already in `ausgabe` stay in front.
void ZahlInWorte(const KurzText& text, Zeilenliste& ausgabe);

} // namespace lesoplan
