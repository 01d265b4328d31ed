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
// when it is first needed; the window never waits for it. Qt TextToSpeech
// itself is loaded then too, from a module of the game's own.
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

    // Loads Qt TextToSpeech and the plug-in of the engine `maschine` in the
    // background, so that a voice wanted later need not wait for the disk;
    // starts no service and returns at once.
    static void vorladen(const QString& maschine = QStringLiteral("speechd"));

    // Whether speech-dispatcher already runs where this process would reach
    // it, e.g. for a screen reader: connecting to it then starts nothing.
    // Asks the socket only, at once; an address over the network counts as
    // not known.
    [[nodiscard]] static bool dienstLaeuft();
    // Whether the desktop's sound server runs, through which
    // speech-dispatcher would be heard: PulseAudio, or PipeWire. Asks its
    // socket only, at once; a server named in PULSE_SERVER counts as running.
    [[nodiscard]] static bool tondienstLaeuft();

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
