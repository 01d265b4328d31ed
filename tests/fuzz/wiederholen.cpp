// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs a fuzz target over the files it is given, or every file in the
// folders it is given: the saved corpus and findings become plain tests in
// builds without libFuzzer.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse);

namespace {

void ausfuehren(const std::filesystem::path& datei)
{
    std::ifstream ein(datei, std::ios::binary);
    const std::vector<char> inhalt((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(inhalt.data()), inhalt.size());
}

} // namespace

int main(int argc, char** argv)
{
    std::size_t anzahl = 0;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path pfad(argv[i]);
        if (std::filesystem::is_directory(pfad)) {
            for (const auto& eintrag : std::filesystem::directory_iterator(pfad)) {
                if (eintrag.is_regular_file()) {
                    ausfuehren(eintrag.path());
                    ++anzahl;
                }
            }
        } else {
            ausfuehren(pfad);
            ++anzahl;
        }
    }
    std::printf("%zu Eingaben geprüft\n", anzahl);
    return anzahl > 0 ? 0 : 1;
}
