# SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
#
# SPDX-License-Identifier: GPL-3.0-or-later

# lesoplan_startabschnitte(ZIEL LISTE): the functions of ZIEL named in LISTE
# (a file that sets lesoplan_startfunktionen to their sections) go to the
# front of its code. The kernel maps each 64 KB of a program around a page
# that is touched; a start spread over the whole program maps all of it.
#
# The linker's own script for this kind of program, with the list put in
# front of the rest of .text: a section of its own would be simpler, but
# valgrind names only the functions that lie in .text. The link also
# leaves its map beside the program, from which tools/startabschnitte.sh
# writes LISTE anew. Without GCC and GNU ld, or where their script is not
# the one expected, the program is linked as it always was.
function(lesoplan_startabschnitte ziel liste)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    return()
  endif()
  set(ordner ${CMAKE_CURRENT_BINARY_DIR}/${ziel}_start)
  file(MAKE_DIRECTORY ${ordner})
  execute_process(
    COMMAND ${CMAKE_CXX_COMPILER} -pie -nostdlib -Wl,-z,relro,-z,now,--verbose -x c++ /dev/null -o ${ordner}/leer
    OUTPUT_VARIABLE ausgabe ERROR_QUIET RESULT_VARIABLE ergebnis)
  set(trenner "==================================================\n")
  string(FIND "${ausgabe}" "${trenner}" anfang)
  set(anker "    *(.text.unlikely .text.*_unlikely .text.unlikely.*)\n")
  string(FIND "${ausgabe}" "${anker}" stelle)
  if(NOT ergebnis EQUAL 0 OR anfang EQUAL -1 OR stelle EQUAL -1)
    message(STATUS "${ziel}: the linker's script is not the one expected; the start code stays where it falls")
    return()
  endif()
  string(LENGTH "${trenner}" laenge)
  math(EXPR anfang "${anfang} + ${laenge}")
  string(SUBSTRING "${ausgabe}" ${anfang} -1 skript)
  string(FIND "${skript}" "${trenner}" ende)
  string(SUBSTRING "${skript}" 0 ${ende} skript)

  include(${liste})
  set(zeilen "    /* The functions ${ziel} runs until its first window shows. */\n")
  foreach(abschnitt IN LISTS lesoplan_startfunktionen)
    string(APPEND zeilen "    *(${abschnitt} ${abschnitt}.*)\n")
  endforeach()
  # The C library's and the compiler's start-up code, run before main, which would
  # otherwise lie at the far end of the cold code.
  string(APPEND zeilen "    *crt1.o(.text .text.*)\n    *crtbegin*.o(.text .text.*)\n")
  string(REPLACE "${anker}" "${zeilen}${anker}" skript "${skript}")
  # Their constants go in front too, with what every start reads whichever
  # function it runs: each file's pooled strings and numbers, the classes'
  # meta-objects and the small constants of the window's files. The large
  # tables of number words follow, of which the start reads a few lines.
  set(daten_anker "  .rodata         : { *(.rodata .rodata.* .gnu.linkonce.r.*) }\n")
  string(FIND "${skript}" "${daten_anker}" stelle)
  if(NOT stelle EQUAL -1)
    set(daten "  .rodata         :\n  {\n")
    foreach(abschnitt IN LISTS lesoplan_startfunktionen)
      string(REGEX REPLACE "^\\.text\\." "" funktion "${abschnitt}")
      string(APPEND daten "    *(.rodata.${funktion}.*)\n")
    endforeach()
    string(APPEND daten "    *(.rodata.str* .rodata.cst* .rodata.*qt_meta_data_* .rodata.*qt_meta_stringdata_* .rodata._ZTS*)\n")
    string(APPEND daten "    *(.rodata .rodata._ZN12_GLOBAL__N_1* .rodata._ZN6farben* .rodata._ZSt* .rodata._ZZ*)\n")
    string(APPEND daten "    *(.rodata .rodata.* .gnu.linkonce.r.*)\n  }\n")
    string(REPLACE "${daten_anker}" "${daten}" skript "${skript}")
  endif()
  # Written only when it changed, so that a new configuration does not
  # link the program again.
  file(CONFIGURE OUTPUT ${ordner}/${ziel}.ld CONTENT "${skript}" @ONLY)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${liste})

  # A section for each function and each constant, so that the script can
  # place them.
  target_compile_options(${ziel} PRIVATE -ffunction-sections -fdata-sections)
  target_link_options(${ziel} PRIVATE -ffunction-sections -fdata-sections LINKER:-z,pack-relative-relocs LINKER:-T,${ordner}/${ziel}.ld
    LINKER:-Map=${CMAKE_CURRENT_BINARY_DIR}/${ziel}.map)
  set_property(TARGET ${ziel} APPEND PROPERTY LINK_DEPENDS ${ordner}/${ziel}.ld)
  # For the test that checks the layout in the map.
  set_property(GLOBAL PROPERTY lesoplan_startkarte_${ziel} ${CMAKE_CURRENT_BINARY_DIR}/${ziel}.map)
endfunction()
