// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A voice for the window tests that says nothing and takes down what it is
// given; it can also play a missing voice.

#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Sprecher.h"
#include "TForm1.h"

class Mitschreiber final : public Sprecher {
public:
    // When a missing voice makes itself known: while it is got ready, as
    // a missing plug-in does, or only when it is first to speak.
    enum class Zeitpunkt { BeimVorbereiten, BeimSprechen };

    // What the window did with its voices, kept by the test.
    struct Protokoll {
        int gebaut = 0;
        int vorbereitet = 0;
        QStringList gesagt;
        // The sentences of each task said, as made for the ear.
        std::vector<std::vector<lesoplan::Satz>> vorgetragen;
        // Set, the voice gets ready only when the test calls `bereitMelden`,
        // as one does whose service has still to start.
        bool zoegert = false;
        std::function<void()> bereitMelden;
    };

    Mitschreiber(std::shared_ptr<Protokoll> protokoll, std::optional<Sprachmangel> mangel, Zeitpunkt zeitpunkt)
        : protokoll_(std::move(protokoll)), mangel_(mangel), zeitpunkt_(zeitpunkt)
    {
    }

    void vorbereiten() override
    {
        ++protokoll_->vorbereitet;
        if (zeitpunkt_ == Zeitpunkt::BeimVorbereiten) {
            melden();
        }
        // Later, as the real voice answers.
        if (!mangel_ && !bereitGemeldet_) {
            bereitGemeldet_ = true;
            if (protokoll_->zoegert) {
                protokoll_->bereitMelden = [this] { Q_EMIT bereit(); };
            } else {
                QTimer::singleShot(0, this, [this] { Q_EMIT bereit(); });
            }
        }
    }

    void sprechen(const QString& text) override
    {
        if (mangel_) {
            melden();
            return;
        }
        protokoll_->gesagt << text;
    }

    void vortragen(const Vortrag& vortrag) override
    {
        if (!mangel_) {
            protokoll_->vorgetragen.push_back(vortrag.saetze);
        }
        sprechen(vortrag.worte);
    }

    // The window's voices, taken down in `protokoll`.
    static TForm1::Sprecherfabrik fabrik(const std::shared_ptr<Protokoll>& protokoll,
                                         std::optional<Sprachmangel> mangel = std::nullopt,
                                         Zeitpunkt zeitpunkt = Zeitpunkt::BeimVorbereiten)
    {
        return [protokoll, mangel, zeitpunkt] {
            ++protokoll->gebaut;
            return std::make_unique<Mitschreiber>(protokoll, mangel, zeitpunkt);
        };
    }

private:
    // Later, as the real voice does: the window never hears of it inside its own call.
    void melden()
    {
        if (mangel_ && !gemeldet_) {
            gemeldet_ = true;
            QTimer::singleShot(0, this, [this] { Q_EMIT fehlt(*mangel_); });
        }
    }

    std::shared_ptr<Protokoll> protokoll_;
    std::optional<Sprachmangel> mangel_;
    Zeitpunkt zeitpunkt_;
    bool gemeldet_ = false;
    bool bereitGemeldet_ = false;
};
