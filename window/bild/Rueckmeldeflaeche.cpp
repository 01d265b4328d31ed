// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Rueckmeldeflaeche.h"

#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <cmath>

#include "Fenstermassstab.h"
#include "Tafelanzeige.h"

Rueckmeldeflaeche::Anzeigen Rueckmeldeflaeche::alleAnzeigen()
{
    // One line for each form with widgets of its own below the game.
    Anzeigen alle;
    alle.push_back(std::make_unique<Tafelanzeige>());
    return alle;
}

Rueckmeldeflaeche::Rueckmeldeflaeche(QWidget& fenster, std::function<Fenstermassstab*()> massstab, Anzeigen anzeigen)
    : fenster_(fenster), massstab_(std::move(massstab)), anzeigen_(std::move(anzeigen))
{
}

Rueckmeldeflaeche::~Rueckmeldeflaeche() = default;

bool Rueckmeldeflaeche::sichtbar() const
{
    return std::any_of(anzeigen_.begin(), anzeigen_.end(), [](const auto& anzeige) { return anzeige->sichtbar(); });
}

bool Rueckmeldeflaeche::hatTeile() const
{
    return std::any_of(anzeigen_.begin(), anzeigen_.end(),
                       [this](const auto& anzeige) { return anzeige->hatTeil(teile_); });
}

bool Rueckmeldeflaeche::zeigen(const lesoplan::Rueckmeldeteile& teile)
{
    const bool anders = std::any_of(anzeigen_.begin(), anzeigen_.end(),
                                    [&teile](const auto& anzeige) { return anzeige->anders(teile); });
    teile_ = teile;
    if (!anders) {
        return false;
    }
    verbergen();
    Fenstermassstab* massstab = massstab_();
    if (fenster_.isFullScreen() && massstab != nullptr) {
        vollbildEinpassen();
        return false;
    }
    if (!hatTeile()) {
        return false;
    }
    hin();
    return true;
}

void Rueckmeldeflaeche::verbergen()
{
    for (const auto& anzeige : anzeigen_) {
        anzeige->verbergen();
    }
    if (zuwachs_.isNull()) {
        return;
    }
    // The window as it is without them, as it was fixed: a window system
    // may show less of it than that.
    const QSize ohne = fenster_.minimumSize() - zuwachs_;
    zuwachs_ = QSize(0, 0);
    fenster_.setFixedSize(ohne);
}

void Rueckmeldeflaeche::umGroesse(const std::function<void()>& aendern)
{
    const bool da = sichtbar() && hatTeile();
    verbergen();
    aendern();
    if (da) {
        hin();
    }
}

void Rueckmeldeflaeche::darstellen()
{
    Fenstermassstab* massstab = massstab_();
    for (const auto& anzeige : anzeigen_) {
        if (!anzeige->hatTeil(teile_)) {
            anzeige->verbergen();
            continue;
        }
        if (!anzeige->gebaut()) {
            if (spalte_ == nullptr) {
                // Placed by nothing but this layout; the window's own
                // size stays the window's.
                spalte_ = new QVBoxLayout(&fenster_);
                spalte_->setSizeConstraint(QLayout::SetNoConstraint);
                spalte_->addStretch();
            }
            // Made at the classic size, as the form made every other part;
            // a window already grown brings them to its size.
            for (QWidget* teil : anzeige->bauen(fenster_, *spalte_)) {
                if (massstab != nullptr) {
                    massstab->aufnehmen(*teil);
                }
            }
        }
        anzeige->zeigen(teile_);
    }
}

int Rueckmeldeflaeche::mindestbreite()
{
    spalte_->setContentsMargins(0, 0, 0, 0);
    spalte_->invalidate();
    return spalte_->minimumSize().width();
}

int Rueckmeldeflaeche::hoehe(int breite)
{
    spalte_->setContentsMargins(0, 0, 0, 0);
    spalte_->invalidate();
    return spalte_->hasHeightForWidth() ? spalte_->heightForWidth(breite) : spalte_->sizeHint().height();
}

void Rueckmeldeflaeche::hin()
{
    darstellen();
    // Laid out at the size the window is drawn at, as the rest of it.
    Fenstermassstab* massstab = massstab_();
    const qreal faktor = massstab != nullptr ? massstab->faktor() : 1;
    const int rand = qRound(8 * faktor);
    const int abstand = qRound(6 * faktor);
    spalte_->setSpacing(abstand);
    if (fenster_.isFullScreen() && massstab != nullptr) {
        // Below the game where it stands on the screen, which leaves room
        // for them.
        const QRect inhalt = massstab->inhalt();
        const int breite = std::max(inhalt.width(), mindestbreite() + 2 * rand) - 2 * rand;
        const int oben = inhalt.bottom() + 1 + abstand;
        const int unten = std::max(0, fenster_.height() - oben - hoehe(breite));
        spalte_->setContentsMargins(inhalt.left() + rand, 0, fenster_.width() - inhalt.left() - rand - breite, unten);
        spalte_->setGeometry(fenster_.rect());
        return;
    }
    const QSize ohne = fenster_.minimumSize();
    const int breite = std::max(ohne.width(), mindestbreite() + 2 * rand);
    const QSize mit(breite, ohne.height() + abstand + hoehe(breite - 2 * rand) + rand);
    zuwachs_ = mit - ohne;
    fenster_.setFixedSize(mit);
    spalte_->setContentsMargins(rand, abstand, rand, rand);
    spalte_->setGeometry(fenster_.rect());
}

void Rueckmeldeflaeche::vollbildEinpassen()
{
    Fenstermassstab* massstab = massstab_();
    massstab->einpassen(fenster_.size());
    if (!hatTeile()) {
        return;
    }
    // They take as much of the screen's height as they need at the
    // factor; the game is drawn smaller by as much, so that all of it is
    // seen.
    darstellen();
    const qreal probe = massstab->faktor();
    const int abstand = qRound(6 * probe);
    const int rand = qRound(8 * probe);
    spalte_->setSpacing(abstand);
    const int breite = std::max(massstab->inhalt().width(), mindestbreite() + 2 * rand) - 2 * rand;
    const qreal bedarf = (abstand + hoehe(breite)) / probe + 8;
    const QSize grund = massstab->grundgroesse();
    const qreal faktor =
        std::min(static_cast<qreal>(fenster_.width()) / grund.width(), fenster_.height() / (grund.height() + bedarf));
    massstab->einpassen(QSize(fenster_.width(), fenster_.height() - static_cast<int>(std::ceil(bedarf * faktor))));
    hin();
}
