// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QTimer>

#include <chrono>

#include "Sprecher.h"

class QThread;
class Stimme;

// The desktop's own voice through Qt TextToSpeech, in German. The voice
// and volume are left as the user set them for speech-dispatcher, and so is
// the rate until a slower or faster pace is asked for.
//
// Starting speech-dispatcher takes seconds, and a broken one may not answer
// at all, so the engine lives in a thread of its own and is only created
// when it is first needed; the window never waits for it.
class Sprachausgabe final : public Sprecher {
    Q_OBJECT
public:
    // `maschine`: the Qt TextToSpeech engine. After `geduld` without an
    // answer from it the voice counts as missing.
    explicit Sprachausgabe(QString maschine = QStringLiteral("speechd"),
                           std::chrono::milliseconds geduld = std::chrono::seconds(15), QObject* eltern = nullptr);
    ~Sprachausgabe() override;
    Sprachausgabe(const Sprachausgabe&) = delete;
    Sprachausgabe& operator=(const Sprachausgabe&) = delete;
    Sprachausgabe(Sprachausgabe&&) = delete;
    Sprachausgabe& operator=(Sprachausgabe&&) = delete;

    void vorbereiten() override;
    void sprechen(const QString& text) override;
    void vortragen(const Vortrag& vortrag) override;

private:
    void gefunden();
    void verloren(Sprachmangel mangel);

    QString maschine_;
    QTimer geduld_;
    QThread* faden_ = nullptr;
    Stimme* stimme_ = nullptr;
    bool verloren_ = false;
};
