# SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The version of project() is the only one written by hand. The programs
# read it from a generated header (Lesoplan::Version), the manual pages and
# the metainfo have it filled in, and cpack takes it for the package.
configure_file(${CMAKE_CURRENT_LIST_DIR}/Version.h.in ${PROJECT_BINARY_DIR}/generiert/LesoplanVersion.h @ONLY)
add_library(lesoplan_version INTERFACE)
add_library(Lesoplan::Version ALIAS lesoplan_version)
target_include_directories(lesoplan_version INTERFACE ${PROJECT_BINARY_DIR}/generiert)

# The Debian changelog is a record of releases and is written by hand; its
# newest entry has to be of this version, or the package would claim another.
file(STRINGS ${PROJECT_SOURCE_DIR}/paket/changelog lesoplan_changelog_kopf LIMIT_COUNT 1)
if(NOT lesoplan_changelog_kopf MATCHES "^lesoplan \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "paket/changelog beginnt mit «${lesoplan_changelog_kopf}», "
    "der neueste Eintrag muss der Version ${PROJECT_VERSION} aus project() gelten")
endif()
