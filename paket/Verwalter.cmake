# SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Read by cpack as it builds the package: the package's maintainer is
# whoever builds it, found as Debian's own tools (dch) find them, when the
# package is built and not when the build folder was set up. Given to cpack
# as -D CPACK_DEBIAN_PACKAGE_MAINTAINER="Name <Adresse>", that wins;
# otherwise the name is DEBFULLNAME, NAME, the user's full name from the
# password database or the login name; the address is DEBEMAIL (which may
# hold «Name <Adresse>» itself), EMAIL, or the login name at the mail name
# of the machine (/etc/mailname) or its host name. A guessed address that
# is no contact (root's, or at a host without a domain) gives way to the
# project's own, see Verwalterregel.cmake. -D LESOPLAN_RECHNERNAME=HOST
# stands in for the machine's name, to see what a build elsewhere names.
if(CPACK_DEBIAN_PACKAGE_MAINTAINER)
  return()
endif()
include(${CMAKE_CURRENT_LIST_DIR}/Verwalterregel.cmake)

execute_process(COMMAND id -un OUTPUT_VARIABLE nutzer OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
if(nutzer STREQUAL "")
  set(nutzer "$ENV{LOGNAME}")
endif()

if(DEFINED LESOPLAN_RECHNERNAME)
  set(rechner "${LESOPLAN_RECHNERNAME}")
else()
  if(EXISTS /etc/mailname)
    file(STRINGS /etc/mailname rechner LIMIT_COUNT 1)
  endif()
  if(NOT rechner)
    cmake_host_system_information(RESULT rechner QUERY FQDN)
  endif()
endif()

set(kontoname "")
execute_process(COMMAND getent passwd "${nutzer}" OUTPUT_VARIABLE eintrag OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
string(REPLACE ":" ";" felder "${eintrag}")
list(LENGTH felder anzahl)
if(anzahl GREATER 4)
  list(GET felder 4 gecos)
  string(REGEX REPLACE ",.*" "" kontoname "${gecos}")
endif()

lesoplan_verwalter(CPACK_DEBIAN_PACKAGE_MAINTAINER "${nutzer}" "${rechner}" "${kontoname}")
