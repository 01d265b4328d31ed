// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Hilfsprogramm.h"

#include <cerrno>
#include <filesystem>
#include <optional>
#include <utility>

#include "Systemfehler.h"

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> suchordner()
{
    const fs::path programm = lesoplan::diesesProgramm();
    if (programm.is_absolute()) {
        return {programm.parent_path(), programm.parent_path() / LESOPLAN_HILFSPROGRAMME};
    }
    return {LESOPLAN_HILFSPROGRAMME_INSTALLIERT};
}

std::string hindernisBeschreiben(std::string_view name, const std::string& gesucht,
                                 const std::optional<std::pair<std::string, int>>& hindernis)
{
    if (!hindernis) {
        return "das Programm " + std::string(name) + " für Arbeitsblätter fehlt (gesucht: " + gesucht + ")";
    }
    const auto& [programm, fehler] = *hindernis;
    if (fehler == EACCES) {
        return "das Programm «" + programm + "» für Arbeitsblätter ist nicht ausführbar";
    }
    if (fehler == ENOEXEC) {
        return "«" + programm + "» ist kein Programm, das sich starten lässt";
    }
    return "das Programm «" + programm +
           "» für Arbeitsblätter lässt sich nicht starten: " + lesoplan::Systemfehler(fehler);
}

} // namespace

Hilfslauf hilfsprogrammAusfuehren(std::string_view name, const std::vector<std::string>& argumente)
{
    std::vector<fs::path> programme;
    for (const fs::path& ordner : suchordner()) {
        if (fs::path programm = ordner / name; programm.is_absolute()) {
            programme.push_back(std::move(programm));
        }
    }
    const lesoplan::Prozesslauf lauf = lesoplan::ersteStarten(programme, argumente);
    if (lauf.prozess < 0) {
        std::optional<std::pair<std::string, int>> hindernis;
        std::string gesucht;
        for (std::size_t i = 0; i < lauf.startfehler.size(); ++i) {
            const std::string programm = programme[i].string();
            if (lauf.startfehler[i] != ENOENT && !hindernis) {
                hindernis = {programm, lauf.startfehler[i]};
            }
            gesucht += (gesucht.empty() ? "«" : " und «") + programm + "»";
        }
        return {hindernisBeschreiben(name, gesucht, hindernis)};
    }
    if (lauf.wartefehler != 0) {
        return {"das Programm " + std::string(name) + " ist verschwunden: " + lesoplan::Systemfehler(lauf.wartefehler)};
    }
    return {{}, lauf.prozess, lauf.ende};
}
