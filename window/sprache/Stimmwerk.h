// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <functional>
#include <vector>

#include "Sprachmangel.h"
#include "Vortrag.h"

// The part of the voice that talks to Qt TextToSpeech. It lives in a module
// of its own, loaded when a voice is first wanted: linked into the game, Qt
// TextToSpeech would be loaded and relocated at every start, also in the
// reading game, which may never speak.
//
// It is made, used and deleted in one thread, the voice's own.
class Stimmwerk {
public:
    // Called in the voice's thread.
    struct Rueckmeldungen {
        std::function<void()> bereit;
        std::function<void(Sprachmangel)> fehlt;
    };

    Stimmwerk() = default;
    virtual ~Stimmwerk() = default;
    Stimmwerk(const Stimmwerk&) = delete;
    Stimmwerk& operator=(const Stimmwerk&) = delete;
    Stimmwerk(Stimmwerk&&) = delete;
    Stimmwerk& operator=(Stimmwerk&&) = delete;

    // Connects to the engine, starting speech-dispatcher if need be, and
    // reports `bereit` or `fehlt`. Further calls do nothing.
    virtual void vorbereiten() = 0;
    // Says the sentences one after the other, each at its pace, and cuts
    // short whatever it is still saying.
    virtual void vortragen(const std::vector<lesoplan::Satz>& saetze) = 0;
};

// What the module exports: makes the engine part for the Qt TextToSpeech
// engine `maschine` (nothing is connected yet).
using StimmwerkMacher = Stimmwerk* (*)(const QString& maschine, Stimmwerk::Rueckmeldungen rueckmeldungen);
// Loads the engine's plug-in and what it links, so that the first
// connection does not wait for the disk. Starts no service.
using StimmwerkVorlader = void (*)(const QString& maschine);

inline constexpr const char* StimmwerkMacherName = "lesoplanStimmwerkMachen";
inline constexpr const char* StimmwerkVorladerName = "lesoplanStimmwerkVorladen";
