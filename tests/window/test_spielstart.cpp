// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The game started from a shell where it cannot open a window.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

// A display number no X server here uses: neither its socket nor its lock
// file is there.
std::string freieAnzeige()
{
    for (int nummer = 1000;; ++nummer) {
        const std::string n = std::to_string(nummer);
        if (!fs::exists("/tmp/.X11-unix/X" + n) && !fs::exists("/tmp/.X" + n + "-lock")) {
            return ":" + n;
        }
    }
}

struct Ohne {
    const char* name;
    std::string umgebung; // what `env` is given first: -u NAME and NAME=WERT
    std::string argumente;
    std::string meldung; // the whole of standard error
};

void PrintTo(const Ohne& fall, std::ostream* aus)
{
    *aus << fall.umgebung << " lesoplan " << fall.argumente;
}

const std::string Braucht = ". Das Spiel braucht eine grafische Oberfläche.\n";
const std::string Anzeige = freieAnzeige();

class OhneAnzeige : public testing::TestWithParam<Ohne> {};

} // namespace

TEST_P(OhneAnzeige, SaysInGermanWhichDisplayIsMissingAndExitsWith1)
{
    const fs::path ordner = fs::temp_directory_path() / ("lesoplan-spielstart-" + std::to_string(::getpid()));
    fs::create_directories(ordner / "laufzeit");
    fs::permissions(ordner / "laufzeit", fs::perms::owner_all);
    const fs::path fehler = ordner / "fehler";
    // Whatever goes wrong, the game must not keep the test waiting.
    const std::string befehl =
        "env " + GetParam().umgebung + " LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8 LANGUAGE=en HOME='" + ordner.string() +
        "' XDG_RUNTIME_DIR='" + (ordner / "laufzeit").string() + "' timeout 20 '" + LESOPLAN_SPIEL + "' " +
        GetParam().argumente + " </dev/null >/dev/null 2>'" + fehler.string() + "'";
    const int roh = std::system(befehl.c_str());
    std::ifstream ein(fehler);
    const std::string text{std::istreambuf_iterator<char>(ein), {}};
    // A voice the game started would outlive it in the runtime folder.
    const std::string beenden = "bash '" LESOPLAN_DIENSTE "' beenden '" + ordner.string() + "'";
    EXPECT_EQ(std::system(beenden.c_str()), 0);
    fs::remove_all(ordner);
    EXPECT_EQ(WIFEXITED(roh) ? WEXITSTATUS(roh) : -1, 1);
    EXPECT_EQ(text, GetParam().meldung);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, OhneAnzeige,
    testing::Values(
        Ohne{"noDisplayAtAll", "-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM", "",
             "lesoplan: Keine Anzeige gefunden: weder DISPLAY (X11) noch WAYLAND_DISPLAY (Wayland) ist gesetzt" +
                 Braucht},
        Ohne{"x11Chosen", "-u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb", "",
             "lesoplan: Keine Anzeige gefunden: DISPLAY (X11) ist nicht gesetzt" + Braucht},
        Ohne{"x11ChosenOnTheCommandLine", "-u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen", "-platform xcb",
             "lesoplan: Keine Anzeige gefunden: DISPLAY (X11) ist nicht gesetzt" + Braucht},
        Ohne{"aDisplayThatDoesNotAnswer", "-u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=" + Anzeige, "",
             "lesoplan: Kann die Anzeige «" + Anzeige + "» (DISPLAY) nicht öffnen" + Braucht}),
    [](const testing::TestParamInfo<Ohne>& fall) { return std::string(fall.param.name); });
