// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Tafelanzeige.h"

#include <QBoxLayout>

#include "Farben.h"
#include "Schriften.h"
#include "Vorlesetext.h"

std::vector<QWidget*> Tafelanzeige::bauen(QWidget& fenster, QBoxLayout& spalte)
{
    satz = new QLabel(&fenster);
    satz->setObjectName(QStringLiteral("Tafelsatz"));
    satz->setWordWrap(true);
    satz->hide();
    tafel = new Stellenwerttafel(&fenster);
    tafel->hide();
    QFont satzschrift(QStringLiteral("Liberation Sans"));
    satzschrift.setPointSize(Stellenwerttafel::Punktgroesse);
    schriften::setzen(*satz, satzschrift, farben::Schwarz, QPalette::WindowText);
    QPalette tafelfarben = tafel->palette();
    tafelfarben.setColor(QPalette::WindowText, farben::Schwarz);
    tafelfarben.setColor(QPalette::ButtonText, farben::Schwarz);
    tafelfarben.setColor(QPalette::Text, farben::Schwarz);
    tafel->setPalette(tafelfarben);
    // The sentence as wide as the window lets it be, the table as wide as
    // its columns, both from the left.
    spalte.addWidget(satz);
    spalte.addWidget(tafel, 0, Qt::AlignLeft);
    return {satz, tafel};
}

void Tafelanzeige::darstellen(const lesoplan::Tafelansicht& teil)
{
    tafel->zeigen(teil.richtig, teil.antwort);
    satz->setText(QString::fromStdString(teil.satz));
    // Without the colon a screen reader would read out.
    satz->setAccessibleName(QString::fromStdString(lesoplan::vorlesetext(teil.satz)));
    satz->show();
    tafel->show();
}

void Tafelanzeige::verbergen()
{
    if (tafel == nullptr) {
        return;
    }
    tafel->hide();
    satz->hide();
}
