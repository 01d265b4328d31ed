# SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
#
# SPDX-License-Identifier: GPL-3.0-or-later

# In a sanitizer build the game carries the leaks of Debian's libraries that
# tests/lsan_sprachdienst.supp names as LeakSanitizer's own defaults, so a
# run of it ends with its own status and not the sanitizer's, also without
# LSAN_OPTIONS; every leak with no frame in those libraries is still reported.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/lsan_sprachdienst.supp)
file(STRINGS ${PROJECT_SOURCE_DIR}/tests/lsan_sprachdienst.supp lesoplan_lecks REGEX "^leak:")
list(JOIN lesoplan_lecks "\\n" lesoplan_lecks)
set(lesoplan_leckdatei ${CMAKE_BINARY_DIR}/lsan_vorgaben.cpp)
file(CONFIGURE OUTPUT ${lesoplan_leckdatei} @ONLY CONTENT
  "// Made from tests/lsan_sprachdienst.supp by cmake/Leckvorgaben.cmake.\nextern \"C\" const char* __lsan_default_suppressions()\n{\n    return \"@lesoplan_lecks@\\n\";\n}\n")
target_sources(lesoplan PRIVATE ${lesoplan_leckdatei})
