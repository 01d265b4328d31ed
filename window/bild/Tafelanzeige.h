// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>

#include <vector>

#include "Rueckmeldeanzeige.h"
#include "rueckmeldung/Tafelrueckmeldung.h"
#include "Stellenwerttafel.h"

// The place-value table after a wrong number (Tafelrueckmeldung), with its
// sentence on the kind of slip above it, black on the window's ground,
// whose own text colour is red. A table widget brings code and memory of
// its own, which a start that shows none need not pay: both are made when
// the first wrong number wants them.
class Tafelanzeige : public Rueckmeldeanzeigefuer<lesoplan::Tafelansicht> {
public:
    [[nodiscard]] bool gebaut() const override { return tafel != nullptr; }
    std::vector<QWidget*> bauen(QWidget& fenster, QBoxLayout& spalte) override;
    void verbergen() override;
    [[nodiscard]] bool sichtbar() const override { return tafel != nullptr && tafel->isVisible(); }

protected:
    void darstellen(const lesoplan::Tafelansicht& teil) override;

private:
    QLabel* satz = nullptr;
    Stellenwerttafel* tafel = nullptr;
};
