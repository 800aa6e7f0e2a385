# Installs the manual page, the documentation and the examples beside the program, and makes a
# Debian package of them with `cpack -G DEB` in the build directory.
include_guard(GLOBAL)
include(GNUInstallDirs)

# Debian wants manual pages and changelogs compressed; gzip -n keeps the package the same from
# build to build.
find_program(TALACT_GZIP gzip)

# A stripped install (cpack, `cmake --install --strip`) drops the compiler's notes as well, as
# Debian's own packaging does; they only name the compiler versions.
if(CMAKE_STRIP)
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                              \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/talact\"
                      RESULT_VARIABLE status)
      if(NOT status EQUAL 0)
        message(FATAL_ERROR \"strip talact: \${status}\")
      endif()
    endif()")
endif()

# The manual page, the crontab line and the systemd unit name the installed program. The prefix
# is known only when installing (cpack installs into /usr, `cmake --install` into
# CMAKE_INSTALL_PREFIX or its --prefix), so these are written then, by
# cmake/install_configured.cmake, from their .in templates.
function(talact_install_configured template destination)
  set(options COMPRESS)
  cmake_parse_arguments(PARSE_ARGV 2 arg "${options}" "" "")
  install(CODE "
    set(TALACT_TEMPLATE \"${PROJECT_SOURCE_DIR}/${template}\")
    set(TALACT_STAGE_DIR \"${PROJECT_BINARY_DIR}/installed\")
    set(TALACT_DESTINATION \"${destination}\")
    set(TALACT_BINDIR \"${CMAKE_INSTALL_BINDIR}\")
    set(TALACT_DOCDIR \"${CMAKE_INSTALL_DOCDIR}\")
    set(TALACT_COMPRESS \"${arg_COMPRESS}\")
    set(TALACT_GZIP \"${TALACT_GZIP}\")
    include(\"${PROJECT_SOURCE_DIR}/cmake/install_configured.cmake\")")
endfunction()

talact_install_configured(doc/talact.1.in ${CMAKE_INSTALL_MANDIR}/man1 COMPRESS)
talact_install_configured(contrib/systemd/talact.service.in
                          ${CMAKE_INSTALL_DOCDIR}/examples/systemd)
talact_install_configured(contrib/cron/talact.crontab.in ${CMAKE_INSTALL_DOCDIR}/examples/cron)
install(FILES contrib/systemd/talact.timer DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples/systemd)
install(FILES README.md doc/plan.schema.json DESTINATION ${CMAKE_INSTALL_DOCDIR})
# Where bash-completion looks for a command's completion, by the command's name, the first time
# it is completed.
install(FILES contrib/bash-completion/talact
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
install(DIRECTORY example/board DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples)

# The licence in Debian's machine-readable copyright format, its text taken from LICENSE.
file(STRINGS LICENSE talact_license_lines)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE)
set(talact_copyright_holder "")
set(talact_license_text "")
set(talact_in_text FALSE)
foreach(line IN LISTS talact_license_lines)
  if(line MATCHES "^Copyright \\(c\\) (.*)$")
    set(talact_copyright_holder "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^Permission is hereby granted")
    set(talact_in_text TRUE)
  endif()
  if(talact_in_text)
    if(line STREQUAL "")
      string(APPEND talact_license_text " .\n")
    else()
      string(APPEND talact_license_text " ${line}\n")
    endif()
  endif()
endforeach()
if(talact_copyright_holder STREQUAL "" OR talact_license_text STREQUAL "")
  message(FATAL_ERROR "LICENSE has no copyright line or no permission text")
endif()
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/doc/copyright CONTENT
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: talact

Files: *
Copyright: ${talact_copyright_holder}
License: Expat

License: Expat
${talact_license_text}")
install(FILES ${PROJECT_BINARY_DIR}/doc/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The changelog of every version, as Debian's tools read it; a native package names it
# changelog.gz.
set(talact_changelog ${PROJECT_SOURCE_DIR}/doc/changelog)
if(TALACT_GZIP)
  set(talact_changelog_gz ${PROJECT_BINARY_DIR}/doc/changelog.gz)
  add_custom_command(
    OUTPUT ${talact_changelog_gz}
    COMMAND ${TALACT_GZIP} -9 -n -c ${talact_changelog} > ${talact_changelog_gz}
    DEPENDS ${talact_changelog}
    COMMENT "Compressing the changelog"
    VERBATIM)
  add_custom_target(talact_changelog ALL DEPENDS ${talact_changelog_gz})
  install(FILES ${talact_changelog_gz} DESTINATION ${CMAKE_INSTALL_DOCDIR})
else()
  install(FILES ${talact_changelog} DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()

# The way back from `cmake --install`: removes what install_manifest.txt lists.
add_custom_target(
  uninstall
  COMMAND ${CMAKE_COMMAND} -DTALACT_MANIFEST=${PROJECT_BINARY_DIR}/install_manifest.txt
          -DTALACT_DOCDIR=${CMAKE_INSTALL_DOCDIR} -P ${PROJECT_SOURCE_DIR}/cmake/uninstall.cmake
  COMMENT "Removing the files listed in install_manifest.txt"
  VERBATIM)

if(NOT PROJECT_IS_TOP_LEVEL)
  return()
endif()

# A team address, not a person: a packager who rebuilds the package for a distribution sets
# their own.
set(TALACT_PACKAGE_MAINTAINER "The TALACT developers <talact-devel@lists.talact.org>"
    CACHE STRING "Maintainer field of the Debian package")

set(CPACK_PACKAGE_NAME talact)
set(CPACK_PACKAGE_VENDOR "The TALACT developers")
set(CPACK_PACKAGE_CONTACT "${TALACT_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "daily holiday screen swapper for bulletin-board systems")
set(CPACK_PACKAGE_INSTALL_DIRECTORY talact)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TALACT_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION comm)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "faketime, cron | systemd-sysv")
# CPack puts the summary in front of this as the first line of the package description.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Run once a day, talact reads the date, builds this year's table of 102
built-in holidays (fixed dates, weekday rules, Friday the 13th, Easter and
the Jewish feasts) and the operator's own, and copies today's holiday
screens - a .BBS screen with @-colour codes and an ANSI .SCR screen - over
the board's display files, with a credit line on top. On a day of a season
of the operator's (a stretch of days, such as a winter) it copies the screens
of one of the season's codes; on any other day it puts a screen picked at
random from the operator's list in place.
.
It reads existing DOS-era setups unchanged: TALACT.CFG, ONOFF.LST and
ADDHOL.LST, CP437 screens with CR LF lines, DOS paths with drive letters and
file names in any letter case. 'talact LIST' and 'talact CHECK' show or print
the year's holiday table and the holidays that share a date.")

# The program carries the C++ run-time it was linked with, so the package names the source
# package and version of that run-time in Built-Using, as Debian's policy has it for a library
# built into a program. CPack knows no such field: it goes out after the Source field, which for
# this native package is the package's own name.
if(TALACT_STATIC AND NOT TALACT_SANITIZE AND NOT TALACT_FUZZ)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++.a
                  OUTPUT_VARIABLE talact_runtime OUTPUT_STRIP_TRAILING_WHITESPACE)
  cmake_path(SET talact_runtime NORMALIZE "${talact_runtime}")
  execute_process(COMMAND dpkg-query -S "${talact_runtime}" OUTPUT_VARIABLE talact_runtime_package
                  OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status ERROR_QUIET)
  if(status EQUAL 0 AND talact_runtime_package MATCHES "^([^ ,]+): ")
    execute_process(
      COMMAND dpkg-query -W "-f=\${source:Package} (= \${source:Version})" ${CMAKE_MATCH_1}
      OUTPUT_VARIABLE talact_built_using RESULT_VARIABLE status)
  endif()
  if(status EQUAL 0 AND talact_built_using MATCHES "^[a-z0-9.+-]+ \\(= [^)]+\\)$")
    set(CPACK_DEBIAN_PACKAGE_SOURCE "talact\nBuilt-Using: ${talact_built_using}")
  else()
    message(STATUS "No Debian package holds ${talact_runtime}: a package made here has no "
                   "Built-Using field")
  endif()
endif()

include(CPack)
