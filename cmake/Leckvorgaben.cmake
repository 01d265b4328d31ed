# SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
#
# SPDX-License-Identifier: GPL-3.0-or-later

# In a sanitizer build the programs carry the leaks of Debian's libraries that
# tests/lsan_sprachdienst.supp names as LeakSanitizer's own defaults, so a
# run of one ends with its own status and not the sanitizer's, also without
# LSAN_OPTIONS; every leak with no frame in those libraries is still reported.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/lsan_sprachdienst.supp)
file(STRINGS ${PROJECT_SOURCE_DIR}/tests/lsan_sprachdienst.supp lesoplan_lecks REGEX "^leak:")
list(JOIN lesoplan_lecks "\\n" lesoplan_lecks)
set(lesoplan_leckdatei ${CMAKE_BINARY_DIR}/lsan_vorgaben.cpp)
# What a suppression kept back is not listed on standard error either,
# which the programs' tests compare word for word.
file(CONFIGURE OUTPUT ${lesoplan_leckdatei} @ONLY CONTENT
  "// Made from tests/lsan_sprachdienst.supp by cmake/Leckvorgaben.cmake.\nextern \"C\" const char* __lsan_default_suppressions()\n{\n    return \"@lesoplan_lecks@\\n\";\n}\n\nextern \"C\" const char* __lsan_default_options()\n{\n    return \"print_suppressions=0\";\n}\n")
foreach(programm lesoplan lesoplan-worte lesoplan-arbeitsblatt)
  if(TARGET ${programm})
    target_sources(${programm} PRIVATE ${lesoplan_leckdatei})
  endif()
endforeach()
