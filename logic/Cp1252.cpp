#include "Cp1252.h"

namespace lesoplan::cp1252 {

void nachUtf8Anhaengen(std::string_view cp1252, std::string& ziel)
{
    for (const char byte : cp1252) {
        const char32_t cp = codepunkt(byte);
        if (cp < 0x80) {
            ziel.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            ziel.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            ziel.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            ziel.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            ziel.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            ziel.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
}

std::string nachUtf8(std::string_view cp1252)
{
    std::string utf8;
    utf8.reserve(cp1252.size() * 2);
    nachUtf8Anhaengen(cp1252, utf8);
    return utf8;
}

} // namespace lesoplan::cp1252
