// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Systemfehler.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <utility>

namespace lesoplan {

namespace {

// What reading a worksheet, a pipe or a file can run into.
constexpr std::array<std::pair<int, std::string_view>, 30> Gruende{{
    {EPERM, "Die Operation ist nicht erlaubt"},
    {ENOENT, "Datei oder Verzeichnis nicht gefunden"},
    {EINTR, "Unterbrochener Systemaufruf"},
    {EIO, "Eingabe-/Ausgabefehler"},
    {ENXIO, "Kein solches Gerät oder keine solche Adresse"},
    {E2BIG, "Die Argumentliste ist zu lang"},
    {ENOEXEC, "Die Datei ist kein ausführbares Programm"},
    {EBADF, "Ungültiger Dateideskriptor"},
    {EAGAIN, "Die Ressource ist zur Zeit nicht verfügbar"},
    {ENOMEM, "Nicht genügend Hauptspeicher verfügbar"},
    {EACCES, "Keine Berechtigung"},
    {EBUSY, "Das Gerät oder die Ressource ist belegt"},
    {EEXIST, "Die Datei existiert bereits"},
    {EXDEV, "Ungültige Verknüpfung über Gerätegrenzen hinweg"},
    {ENODEV, "Kein passendes Gerät gefunden"},
    {ENOTDIR, "Ist kein Verzeichnis"},
    {EISDIR, "Ist ein Verzeichnis"},
    {EINVAL, "Ungültiges Argument"},
    {ENFILE, "Zu viele offene Dateien im System"},
    {EMFILE, "Zu viele offene Dateien"},
    {ETXTBSY, "Die Programmdatei ist in Benutzung"},
    {EFBIG, "Die Datei ist zu groß"},
    {ENOSPC, "Kein Platz mehr auf dem Gerät"},
    {ESPIPE, "Unzulässiger Suchvorgang"},
    {EROFS, "Das Dateisystem ist nur lesbar"},
    {EMLINK, "Zu viele Verknüpfungen"},
    {EPIPE, "Die Gegenseite hat die Verbindung geschlossen"},
    {ENAMETOOLONG, "Der Dateiname ist zu lang"},
    {ELOOP, "Zu viele Ebenen von symbolischen Verknüpfungen"},
    {Kontingentueberschritten, "Das Speicherkontingent ist überschritten"},
}};

} // namespace

std::string Systemfehler(int nummer)
{
    const auto* grund =
        std::find_if(Gruende.begin(), Gruende.end(), [nummer](const auto& eintrag) { return eintrag.first == nummer; });
    if (grund != Gruende.end()) {
        return std::string(grund->second);
    }
    return std::strerror(nummer);
}

std::string keineGewoehnlicheDatei(Dateiart art)
{
    switch (art) {
    case Dateiart::Ordner:
        return Systemfehler(EISDIR);
    case Dateiart::Pipe:
        return "Ist eine benannte Pipe (FIFO), keine Datei";
    case Dateiart::Geraet:
        return "Ist ein Gerät, keine Datei";
    case Dateiart::Socket:
        return "Ist ein Socket, keine Datei";
    case Dateiart::Verknuepfung:
        return "Ist eine symbolische Verknüpfung, keine Datei";
    case Dateiart::Gewoehnlich:
    case Dateiart::Sonstige:
        break;
    }
    return "Ist keine gewöhnliche Datei";
}

} // namespace lesoplan
