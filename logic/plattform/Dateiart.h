// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace lesoplan {

// What a name in a folder is, as far as the programs tell kinds apart.
enum class Dateiart {
    Gewoehnlich,
    Ordner,
    // A named pipe (FIFO).
    Pipe,
    // A character or a block device.
    Geraet,
    Socket,
    // A symbolic link, when it is looked at itself.
    Verknuepfung,
    Sonstige,
};

} // namespace lesoplan
