# SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Cross-building for 64-bit Windows with Debian's MinGW-w64 (the POSIX
# threads flavour, which std::thread and std::mutex need). Programs are
# the build machine's; libraries, headers and packages the target's, from
# MinGW's own tree and the folders in CMAKE_PREFIX_PATH (Qt for Windows).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(lesoplan_mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${lesoplan_mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${lesoplan_mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${lesoplan_mingw}-windres)
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${lesoplan_mingw} ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
