// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Hilfsprozess.h"

#include <array>
#include <csignal>
#include <initializer_list>
#include <string>
#include <utility>

#include "Windowshilfen.h"

namespace lesoplan {

namespace {

namespace fs = std::filesystem;

// How a program ends that Ctrl+C or Ctrl+Break stopped (STATUS_CONTROL_C_EXIT).
constexpr DWORD DurchStrgC = 0xC000013AUL;

// The codes of Windows' exceptions that end a program as a signal ends one
// on POSIX, with the signal of the C library that says the same.
constexpr std::array<std::pair<DWORD, int>, 8> Ausnahmen{{
    {DurchStrgC, SIGINT},
    {0xC0000005UL, SIGSEGV}, // STATUS_ACCESS_VIOLATION
    {0xC00000FDUL, SIGSEGV}, // STATUS_STACK_OVERFLOW
    {0xC000001DUL, SIGILL},  // STATUS_ILLEGAL_INSTRUCTION
    {0xC0000094UL, SIGFPE},  // STATUS_INTEGER_DIVIDE_BY_ZERO
    {0xC0000095UL, SIGFPE},  // STATUS_INTEGER_OVERFLOW
    {0xC0000409UL, SIGABRT}, // STATUS_STACK_BUFFER_OVERRUN, the C library's fast fail
    {0x40010004UL, SIGTERM}, // DBG_TERMINATE_PROCESS
}};

// One argument as CommandLineToArgvW and the C library's start code read it
// back: in quotes when it has a blank or a quote or is empty, a quote
// escaped with a backslash, backslashes doubled only before a quote.
void anhaengen(std::wstring& zeile, const std::wstring& argument)
{
    if (!zeile.empty()) {
        zeile += L' ';
    }
    if (!argument.empty() && argument.find_first_of(L" \t\n\v\"") == std::wstring::npos) {
        zeile += argument;
        return;
    }
    zeile += L'"';
    std::size_t schraegstriche = 0;
    for (const wchar_t zeichen : argument) {
        if (zeichen == L'\\') {
            ++schraegstriche;
            continue;
        }
        if (zeichen == L'"') {
            zeile.append(schraegstriche * 2 + 1, L'\\');
        } else {
            zeile.append(schraegstriche, L'\\');
        }
        schraegstriche = 0;
        zeile += zeichen;
    }
    zeile.append(schraegstriche * 2, L'\\');
    zeile += L'"';
}

// The program's own name on the command line: Windows reads it up to the
// next quote, with no escapes, so it cannot hold one.
void programmAnhaengen(std::wstring& zeile, const std::wstring& programm)
{
    zeile += L'"';
    zeile += programm;
    zeile += L'"';
}

// While the program runs, Ctrl+C and Ctrl+Break reach it as they reach
// every program of the console; this one waits for its end instead of
// ending first, as the signals that POSIX passes on let it do.
BOOL WINAPI abwarten(DWORD ereignis)
{
    return ereignis == CTRL_C_EVENT || ereignis == CTRL_BREAK_EVENT ? TRUE : FALSE;
}

class Weiterleitung {
public:
    Weiterleitung() { ::SetConsoleCtrlHandler(abwarten, TRUE); }
    ~Weiterleitung() { ::SetConsoleCtrlHandler(abwarten, FALSE); }
    Weiterleitung(const Weiterleitung&) = delete;
    Weiterleitung& operator=(const Weiterleitung&) = delete;
};

// The standard channels of this program, handed on to the other one and
// nothing else of what is open here.
class Kanaele {
public:
    Kanaele()
    {
        info_.StartupInfo.cb = sizeof info_;
        info_.StartupInfo.dwFlags = STARTF_USESTDHANDLES;
        info_.StartupInfo.hStdInput = ::GetStdHandle(STD_INPUT_HANDLE);
        info_.StartupInfo.hStdOutput = ::GetStdHandle(STD_OUTPUT_HANDLE);
        info_.StartupInfo.hStdError = ::GetStdHandle(STD_ERROR_HANDLE);
        // Each handle once in the list, and only real ones.
        for (HANDLE griff : {info_.StartupInfo.hStdInput, info_.StartupInfo.hStdOutput, info_.StartupInfo.hStdError}) {
            if (griff == nullptr || griff == INVALID_HANDLE_VALUE) {
                continue;
            }
            bool schonDa = false;
            for (std::size_t i = 0; i < anzahl_; ++i) {
                schonDa = schonDa || griffe_.at(i) == griff;
            }
            if (!schonDa && ::SetHandleInformation(griff, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT) != 0) {
                griffe_.at(anzahl_++) = griff;
            }
        }
        SIZE_T groesse = 0;
        ::InitializeProcThreadAttributeList(nullptr, 1, 0, &groesse);
        liste_.resize(groesse);
        auto* attribute = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(liste_.data());
        if (anzahl_ > 0 && ::InitializeProcThreadAttributeList(attribute, 1, 0, &groesse) != 0) {
            if (::UpdateProcThreadAttribute(attribute, 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST, griffe_.data(),
                                            anzahl_ * sizeof(HANDLE), nullptr, nullptr) != 0) {
                info_.lpAttributeList = attribute;
            } else {
                ::DeleteProcThreadAttributeList(attribute);
            }
        }
    }
    ~Kanaele()
    {
        if (info_.lpAttributeList != nullptr) {
            ::DeleteProcThreadAttributeList(info_.lpAttributeList);
        }
    }
    Kanaele(const Kanaele&) = delete;
    Kanaele& operator=(const Kanaele&) = delete;

    [[nodiscard]] STARTUPINFOEXW* info() { return &info_; }
    // Whether any are handed on at all.
    [[nodiscard]] bool vorhanden() const { return anzahl_ > 0; }
    [[nodiscard]] bool mitListe() const { return info_.lpAttributeList != nullptr; }

private:
    std::array<HANDLE, 3> griffe_{};
    std::size_t anzahl_ = 0;
    std::string liste_;
    STARTUPINFOEXW info_{};
};

Prozessende endeVon(DWORD code)
{
    for (const auto& [ausnahme, signal] : Ausnahmen) {
        if (ausnahme == code) {
            return {true, signal};
        }
    }
    return {false, static_cast<int>(code)};
}

} // namespace

Prozesslauf ersteStarten(const std::vector<fs::path>& programme, const std::vector<std::string>& argumente)
{
    Prozesslauf lauf;
    const Weiterleitung weiterleitung;
    std::wstring argumentteil;
    for (const std::string& argument : argumente) {
        anhaengen(argumentteil, windows::breit(argument));
    }
    Kanaele kanaele;
    PROCESS_INFORMATION prozess{};
    bool gestartet = false;
    for (fs::path programm : programme) {
        // Windows starts a program by its full name; the one named without
        // an ending is the .exe, as the command line would find it.
        if (!programm.has_extension()) {
            programm += L".exe";
        }
        std::wstring zeile;
        programmAnhaengen(zeile, programm.native());
        if (!argumentteil.empty()) {
            zeile += L' ';
            zeile += argumentteil;
        }
        const DWORD art = kanaele.mitListe() ? EXTENDED_STARTUPINFO_PRESENT : 0;
        gestartet =
            ::CreateProcessW(programm.c_str(), zeile.data(), nullptr, nullptr, kanaele.vorhanden() ? TRUE : FALSE, art,
                             nullptr, nullptr, &kanaele.info()->StartupInfo, &prozess) != 0;
        if (gestartet) {
            break;
        }
        lauf.startfehler.push_back(windows::letzterFehler());
    }
    if (!gestartet) {
        return lauf;
    }
    const windows::Griff programm(prozess.hProcess);
    ::CloseHandle(prozess.hThread);
    lauf.prozess = prozess.dwProcessId;
    if (::WaitForSingleObject(programm.get(), INFINITE) != WAIT_OBJECT_0) {
        lauf.wartefehler = windows::letzterFehler();
        return lauf;
    }
    DWORD code = 0;
    if (::GetExitCodeProcess(programm.get(), &code) == 0) {
        lauf.wartefehler = windows::letzterFehler();
        return lauf;
    }
    lauf.ende = endeVon(code);
    return lauf;
}

fs::path diesesProgramm()
{
    std::wstring name(MAX_PATH, L'\0');
    while (true) {
        const DWORD laenge = ::GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
        if (laenge == 0) {
            return {};
        }
        if (laenge < name.size()) {
            name.resize(laenge);
            break;
        }
        // Cut short: names may be far longer than MAX_PATH.
        if (name.size() >= 32768) {
            return {};
        }
        name.resize(name.size() * 2);
    }
    fs::path programm(name);
    return programm.is_absolute() ? programm.lexically_normal() : fs::path();
}

std::string signalname(int signal)
{
    switch (signal) {
    case SIGINT:
        return "SIGINT";
    case SIGILL:
        return "SIGILL";
    case SIGFPE:
        return "SIGFPE";
    case SIGSEGV:
        return "SIGSEGV";
    case SIGTERM:
        return "SIGTERM";
    case SIGBREAK:
        return "SIGBREAK";
    case SIGABRT:
        return "SIGABRT";
    default:
        return {};
    }
}

// A program that Ctrl+C ended, as cmd.exe and PowerShell see one; Windows
// has neither SIGHUP nor a signal that another program could send.
void wieAbgebrochenEnden(int signal)
{
    if (signal == SIGINT || signal == SIGTERM || signal == SIGBREAK) {
        ::ExitProcess(DurchStrgC);
    }
}

} // namespace lesoplan
