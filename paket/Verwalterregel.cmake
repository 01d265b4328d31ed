# SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Who the package names as its maintainer, from what Verwalter.cmake found
# on the machine: the login name, the mail name or host name of the machine
# and the user's full name from the password database; DEBFULLNAME, NAME,
# DEBEMAIL and EMAIL are read from the environment.
#
# An address the builder gave (DEBEMAIL, which may hold «Name <Adresse>»
# itself, or EMAIL) is theirs and is taken as it is. Without one the address
# is only guessed, as Debian's own tools (dch) guess it: the login at the
# machine. That guess is no contact where nobody reads mail: root's, or at a
# host that is no domain of the internet (a name without a dot, as most
# school PCs and build containers have, localhost, .local, an IP address);
# lintian rightly calls those errors. Then the package names the project's
# own contact, which paket/changelog names too.
set(LESOPLAN_PROJEKTKONTAKT_NAME "Die Lesoplan-Entwickler")
set(LESOPLAN_PROJEKTKONTAKT_ADRESSE "entwickler@lesoplan.invalid")

# Top-level names that are no domain of the internet, but which local
# networks often give their machines.
set(LESOPLAN_LOKALE_ENDUNGEN local localdomain localnet lan home internal intranet corp private domain
  workgroup lokal priv)

# Whether `rechner` is a host name lintian accepts for a mail address: at
# least two labels of letters, digits and inner hyphens, each at most 63
# characters, the last one a top-level domain. Where lintian's own
# judgement is installed (Data::Validate::Domain, which knows the top-level
# domains), it has the last word.
function(lesoplan_maildomain ergebnis rechner)
  set(${ergebnis} FALSE PARENT_SCOPE)
  string(LENGTH "${rechner}" laenge)
  if(laenge GREATER 255 OR NOT rechner MATCHES "\\.")
    return()
  endif()
  string(REPLACE "." ";" teile "${rechner}")
  foreach(teil IN LISTS teile)
    string(LENGTH "${teil}" laenge)
    if(laenge GREATER 63 OR NOT teil MATCHES "^[A-Za-z0-9]([-A-Za-z0-9]*[A-Za-z0-9])?$")
      return()
    endif()
  endforeach()
  list(GET teile -1 endung)
  string(TOLOWER "${endung}" endung)
  list(FIND LESOPLAN_LOKALE_ENDUNGEN "${endung}" lokal)
  if(NOT endung MATCHES "^([a-z][a-z]+|xn--[a-z0-9-]+)$" OR lokal GREATER -1)
    return()
  endif()
  find_program(LESOPLAN_PERL perl)
  if(LESOPLAN_PERL)
    # 0: a domain, 10: none; anything else: the module is not installed.
    execute_process(COMMAND ${LESOPLAN_PERL} -MData::Validate::Domain=is_domain
      -e "exit(is_domain($ARGV[0], {domain_disable_tld_validation => 1}) ? 0 : 10)" "${rechner}"
      RESULT_VARIABLE urteil OUTPUT_QUIET ERROR_QUIET)
    if(urteil EQUAL 10)
      return()
    endif()
  endif()
  set(${ergebnis} TRUE PARENT_SCOPE)
endfunction()

# Sets `ergebnis` to «Name <Adresse>».
function(lesoplan_verwalter ergebnis anmeldung rechner kontoname)
  set(name "$ENV{DEBFULLNAME}")
  set(adresse "$ENV{DEBEMAIL}")
  if(adresse MATCHES "^(.*[^ ]) *<([^>]+)>$")
    if(name STREQUAL "")
      set(name "${CMAKE_MATCH_1}")
    endif()
    set(adresse "${CMAKE_MATCH_2}")
  endif()
  if(adresse STREQUAL "")
    set(adresse "$ENV{EMAIL}")
  endif()
  set(geraten FALSE)
  if(adresse STREQUAL "")
    set(geraten TRUE)
    set(adresse "${anmeldung}@${rechner}")
  endif()
  if(name STREQUAL "")
    set(name "$ENV{NAME}")
  endif()
  if(name STREQUAL "")
    set(name "${kontoname}")
  endif()
  if(name STREQUAL "")
    set(name "${anmeldung}")
  endif()

  if(geraten)
    lesoplan_maildomain(domain "${rechner}")
    if(anmeldung STREQUAL "root" OR name STREQUAL "root" OR NOT domain
       OR NOT anmeldung MATCHES "^[A-Za-z0-9_]([-A-Za-z0-9_.]*[A-Za-z0-9_])?$")
      set(name "${LESOPLAN_PROJEKTKONTAKT_NAME}")
      set(adresse "${LESOPLAN_PROJEKTKONTAKT_ADRESSE}")
    endif()
  elseif(name STREQUAL "root")
    # The builder's own address, but not root's name, which no one answers to.
    set(name "${LESOPLAN_PROJEKTKONTAKT_NAME}")
  endif()
  set(${ergebnis} "${name} <${adresse}>" PARENT_SCOPE)
endfunction()
