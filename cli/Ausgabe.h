// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "KurzText.h"
#include "Utf8Wortplaetze.h"
#include "Zeilensenke.h"

// Buffers standard output; remembers the first failed write, after which
// nothing more is written. Interactive use gets each input's lines at once.
// It is also the sink the converter's UTF-8 words are written straight into.
class Ausgabe {
public:
    explicit Ausgabe(bool zeilenweise, int datei = 1);
    Ausgabe(const Ausgabe&) = delete;
    Ausgabe& operator=(const Ausgabe&) = delete;
    ~Ausgabe() { leeren(); }

    // As a sink: there are always Utf8Zeilenraum bytes and one for the
    // line's end free behind what is buffered.
    char* zeileBeginnen() { return puffer_.get() + stand_; }
    void zeileBeenden(const char* ende)
    {
        stand_ = static_cast<std::size_t>(ende - puffer_.get());
        puffer_[stand_++] = '\n';
        if (stand_ >= Puffergroesse) {
            leeren();
        }
    }

    // For a writer that keeps the write position to itself over many
    // lines: it may write lines from schreibstelle() on, each of them
    // begun before the position reaches schreibgrenze(), and then says
    // where it got to.
    char* schreibstelle() { return puffer_.get() + stand_; }
    [[nodiscard]] const char* schreibgrenze() const { return puffer_.get() + Puffergroesse; }
    void weiterschreiben(const char* stelle)
    {
        stand_ = static_cast<std::size_t>(stelle - puffer_.get());
        if (stand_ >= Puffergroesse) {
            leeren();
        }
    }

    void zeile(const lesoplan::KurzText& text) { zeile(text.ansicht()); }
    void zeile(std::string_view cp1252);
    void utf8Zeile(std::string_view text);

    // One input is done: a line read, a text or a task.
    void eingabeFertig()
    {
        if (zeilenweise_) {
            leeren();
        }
    }

    // Writes what is buffered; returns 0 or the errno value of the first
    // failed write.
    int leeren();

    [[nodiscard]] bool fehlgeschlagen() const { return fehler_ != 0; }
    [[nodiscard]] bool zeilenweise() const { return zeilenweise_; }

private:
    // Large enough that a million lines take a few hundred writes, small
    // enough to stay in the processor's cache.
    static constexpr std::size_t Puffergroesse = std::size_t{64} * 1024;
    static constexpr std::size_t Kapazitaet = Puffergroesse + lesoplan::Utf8Zeilenraum + 1;

    void anhaengen(std::string_view utf8);

    std::unique_ptr<char[]> puffer_; // NOLINT(modernize-avoid-c-arrays): room no one reads before it is written
    std::size_t stand_ = 0;
    std::string umcodiert_;
    int datei_;
    bool zeilenweise_;
    int fehler_ = 0;
};
static_assert(lesoplan::Zeilensenke<Ausgabe>);
