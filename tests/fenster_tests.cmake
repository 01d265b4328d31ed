# SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Window tests: Qt Test on the offscreen platform, driving the real windows.
find_package(Qt6 REQUIRED COMPONENTS Test Network)

# Qt wants a private runtime directory; give the tests one of their own.
set(LESOPLAN_LAUFZEIT ${CMAKE_CURRENT_BINARY_DIR}/laufzeit)
file(MAKE_DIRECTORY ${LESOPLAN_LAUFZEIT})
file(CHMOD ${LESOPLAN_LAUFZEIT} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)


function(lesoplan_fenstertest name)
  add_executable(${name} window/${name}.cpp FensterHilfen.h Mitschreiber.h Skriptzufall.h SpielImFenster.h)
  set_target_properties(${name} PROPERTIES AUTOMOC ON
    # Each in a folder of its own: the game looks for its settings file
    # beside the executable, and some tests put one there.
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/${name})
  target_link_libraries(${name} PRIVATE Lesoplan::Fenster Qt6::Test lesoplan_warnungen)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_QPA_OFFSCREEN_NO_GLX=1;XDG_RUNTIME_DIR=${LESOPLAN_LAUFZEIT};${LESOPLAN_OHNE_EINSTELLUNGEN}"
    TIMEOUT 120)
endfunction()

lesoplan_fenstertest(tst_hauptfenster)
lesoplan_fenstertest(tst_spielablauf)
lesoplan_fenstertest(tst_gesichter)
lesoplan_fenstertest(tst_infofenster)
lesoplan_fenstertest(tst_bilder)
lesoplan_fenstertest(tst_anwendung)
lesoplan_fenstertest(tst_befehlszeile)
lesoplan_fenstertest(tst_ablage)
lesoplan_fenstertest(tst_stoerfaelle)
lesoplan_fenstertest(tst_hoeren)
lesoplan_fenstertest(tst_schreiben)
lesoplan_fenstertest(tst_ansicht)
lesoplan_fenstertest(tst_sprache)
lesoplan_fenstertest(tst_stellenwerttafel)
lesoplan_fenstertest(tst_rueckmeldung)
lesoplan_fenstertest(tst_rueckmeldeflaeche)
lesoplan_fenstertest(tst_leseschrift)
lesoplan_fenstertest(tst_groesse)
# Both measure the window at every size against the classic one: on a
# screen with room for the largest, where it is not drawn smaller to fit.
set_tests_properties(tst_groesse tst_rueckmeldung PROPERTIES
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_SOURCE_DIR}/grossbild.json;QT_QPA_OFFSCREEN_NO_GLX=1;XDG_RUNTIME_DIR=${LESOPLAN_LAUFZEIT};${LESOPLAN_OHNE_EINSTELLUNGEN}")
# The place-value table on a projector's wide screen, where the height
# decides how large the game is drawn.
add_test(NAME tst_groesse_breitbild
  COMMAND tst_groesse thePlaceValueTableGrowsWithTheWindowAndFitsTheFullScreen)
set_tests_properties(tst_groesse_breitbild PROPERTIES
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_SOURCE_DIR}/breitbild.json;QT_QPA_OFFSCREEN_NO_GLX=1;XDG_RUNTIME_DIR=${LESOPLAN_LAUFZEIT};${LESOPLAN_OHNE_EINSTELLUNGEN}"
  TIMEOUT 120)
# Both runs look for a settings file beside the same program, which the
# other one writes.
set_tests_properties(tst_groesse tst_groesse_breitbild PROPERTIES RESOURCE_LOCK tst_groesse_ablage)
# The window at 200 % and 300 % on a school computer's and on a projector's
# screen: all of it within the screen's free area.
lesoplan_fenstertest(tst_bildschirmrand)
add_test(NAME tst_bildschirmrand_breitbild COMMAND tst_bildschirmrand)
set_tests_properties(tst_bildschirmrand PROPERTIES
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_SOURCE_DIR}/sxga.json;QT_QPA_OFFSCREEN_NO_GLX=1;XDG_RUNTIME_DIR=${LESOPLAN_LAUFZEIT};${LESOPLAN_OHNE_EINSTELLUNGEN}")
set_tests_properties(tst_bildschirmrand_breitbild PROPERTIES
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_SOURCE_DIR}/breitbild.json;QT_QPA_OFFSCREEN_NO_GLX=1;XDG_RUNTIME_DIR=${LESOPLAN_LAUFZEIT};${LESOPLAN_OHNE_EINSTELLUNGEN}"
  TIMEOUT 120)
lesoplan_fenstertest(tst_protokoll)
# F1 and the handbook, which the test puts where the game looks for it.
lesoplan_fenstertest(tst_handbuch)
# Its message at 200 % is measured against the classic one: on a screen
# with room for the window at that size.
set_tests_properties(tst_handbuch PROPERTIES
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_SOURCE_DIR}/grossbild.json;QT_QPA_OFFSCREEN_NO_GLX=1;XDG_RUNTIME_DIR=${LESOPLAN_LAUFZEIT};${LESOPLAN_OHNE_EINSTELLUNGEN}")
file(RELATIVE_PATH handbuch_von_bin ${CMAKE_INSTALL_FULL_BINDIR}
  ${CMAKE_INSTALL_FULL_DATAROOTDIR}/doc/lesoplan/handbuch/index.html)
target_compile_definitions(tst_handbuch PRIVATE LESOPLAN_HANDBUCH_RELATIV="${handbuch_von_bin}"
  LESOPLAN_HANDBUCH_QUELLE="${PROJECT_SOURCE_DIR}/docs/handbuch.html")
# A speech service that never answers is played by a local socket, and so
# is one that runs already.
target_link_libraries(tst_sprache PRIVATE Qt6::Network)
target_link_libraries(tst_hoeren PRIVATE Qt6::Network)
# ... and the game itself is started with and without --hoeren.
target_compile_definitions(tst_sprache PRIVATE LESOPLAN_SPIEL="$<TARGET_FILE:lesoplan>")
add_dependencies(tst_sprache lesoplan)
# The real voice through a private sound server that the test starts.
lesoplan_fenstertest(tst_ton)
target_compile_definitions(tst_ton PRIVATE LESOPLAN_DIENSTE="${CMAKE_CURRENT_SOURCE_DIR}/dienste.sh")
# It listens to three games start and speak, each after a pupil has read
# the about dialog: more than the others' two minutes on a slow machine. A
# test killed at its time limit could not end the speech service it caused.
set_tests_properties(tst_ton PROPERTIES TIMEOUT 300)
# Stopped at once because a program is missing, it still leaves nothing.
add_test(NAME tst_ton_abbruch COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/ton/abbruch_pruefen.sh $<TARGET_FILE:tst_ton>)
set_tests_properties(tst_ton_abbruch PROPERTIES
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_QPA_OFFSCREEN_NO_GLX=1;XDG_RUNTIME_DIR=${LESOPLAN_LAUFZEIT};${LESOPLAN_OHNE_EINSTELLUNGEN}"
  TIMEOUT 60)

if(LESOPLAN_SANITIZE)
  # libspeechd takes apart its list of some 10 000 voices with strstr, and
  # the sanitizer's check of every strstr measures the whole rest of the
  # list: quadratic, half a minute instead of a blink, longer than the game
  # waits for its voice.
  set_property(TEST tst_ton APPEND PROPERTY ENVIRONMENT_MODIFICATION "ASAN_OPTIONS=string_append::intercept_strstr=0")
  # How soon a voice is heard says nothing about a build that runs several
  # times slower; there only what is heard is checked.
  target_compile_definitions(tst_ton PRIVATE LESOPLAN_SANIERT)
  # glib, which writes libspeechd's error texts, has no frame pointers: only
  # the slow unwinder finds the caller that the suppressions name.
  set_property(TEST tst_sprache APPEND PROPERTY ENVIRONMENT_MODIFICATION "ASAN_OPTIONS=string_append::fast_unwind_on_malloc=0")
  foreach(test tst_hoeren tst_sprache tst_ton)
    set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT_MODIFICATION
      "LSAN_OPTIONS=string_append::suppressions=${CMAKE_CURRENT_SOURCE_DIR}/lsan_sprachdienst.supp")
  endforeach()
endif()
lesoplan_fenstertest(tst_zugaenglichkeit)
# The version of project(), wherever a user or a package tool reads it.
lesoplan_fenstertest(tst_version)
target_compile_definitions(tst_version PRIVATE LESOPLAN_PROJEKTVERSION="${PROJECT_VERSION}"
  LESOPLAN_SPIEL="$<TARGET_FILE:lesoplan>"
  LESOPLAN_METAINFO="${PROJECT_BINARY_DIR}/data/de.lesoplan.Lesoplan.metainfo.xml"
  LESOPLAN_HANDBUCH_SPIEL="${PROJECT_BINARY_DIR}/window/lesoplan.1"
  LESOPLAN_HANDBUCH_WORTE="${PROJECT_BINARY_DIR}/cli/lesoplan-worte.1"
  LESOPLAN_CHANGELOG="${PROJECT_SOURCE_DIR}/paket/changelog")
add_dependencies(tst_version lesoplan)
