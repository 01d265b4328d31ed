# SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs a manual page of section 1, compressed the way Debian ships them
# (gzip -n keeps the archive free of names and time stamps). The page names
# the project's version as @PROJECT_VERSION@, filled in here, so that no page
# can fall behind the version the programs report.
find_program(LESOPLAN_GZIP gzip REQUIRED)

function(lesoplan_handbuchseite seite)
  set(quelle ${CMAKE_CURRENT_SOURCE_DIR}/${seite})
  get_filename_component(name ${seite} NAME)
  set(ausgefuellt ${CMAKE_CURRENT_BINARY_DIR}/${name})
  set(gepackt ${ausgefuellt}.gz)
  configure_file(${quelle} ${ausgefuellt} @ONLY)
  add_custom_command(OUTPUT ${gepackt}
    COMMAND ${LESOPLAN_GZIP} -9 -n -c ${ausgefuellt} > ${gepackt}
    DEPENDS ${ausgefuellt} VERBATIM)
  add_custom_target(handbuch_${name} ALL DEPENDS ${gepackt})
  install(FILES ${gepackt} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()
