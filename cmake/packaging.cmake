# Installs the manual page, the documentation and the examples beside the program, and makes a
# Debian package of them with `cpack -G DEB` in the build directory.
include_guard(GLOBAL)
include(GNUInstallDirs)

# Debian wants manual pages compressed; gzip -n keeps the package the same from build to build.
find_program(TALACT_GZIP gzip)
set(talact_manual ${PROJECT_SOURCE_DIR}/doc/talact.1)
if(TALACT_GZIP)
  set(talact_manual_gz ${PROJECT_BINARY_DIR}/doc/talact.1.gz)
  add_custom_command(
    OUTPUT ${talact_manual_gz}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/doc
    COMMAND ${TALACT_GZIP} -9 -n -c ${talact_manual} > ${talact_manual_gz}
    DEPENDS ${talact_manual}
    COMMENT "Compressing the manual page"
    VERBATIM)
  add_custom_target(talact_manual ALL DEPENDS ${talact_manual_gz})
  install(FILES ${talact_manual_gz} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
else()
  install(FILES ${talact_manual} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()

install(FILES README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(DIRECTORY example/board DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples)
# The units need the board's directory and account filled in, so they ship as examples rather
# than as enabled units.
install(FILES contrib/systemd/talact.service contrib/systemd/talact.timer
        DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples/systemd)
install(FILES contrib/cron/talact.crontab DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples/cron)

if(NOT PROJECT_IS_TOP_LEVEL)
  return()
endif()

set(CPACK_PACKAGE_NAME talact)
set(CPACK_PACKAGE_VENDOR "TALACT developers")
set(CPACK_PACKAGE_CONTACT "TALACT developers <talact@localhost>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "daily holiday screen swapper for bulletin-board systems")
set(CPACK_PACKAGE_INSTALL_DIRECTORY talact)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION comm)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "faketime, cron | systemd-sysv")
# CPack puts the summary in front of this as the first line of the package description.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Run once a day, talact reads the date, builds this year's table of 102
built-in holidays (fixed dates, weekday rules, Friday the 13th, Easter and
the Jewish feasts) and the operator's own, and copies today's holiday
screens - a .BBS screen with @-colour codes and an ANSI .SCR screen - over
the board's display files, with a credit line on top. On an ordinary day it
puts a screen picked at random from the operator's list in place.
.
It reads existing DOS-era setups unchanged: TALACT.CFG, ONOFF.LST and
ADDHOL.LST, CP437 screens with CR LF lines, DOS paths with drive letters and
file names in any letter case. 'talact LIST' and 'talact CHECK' show or print
the year's holiday table and the holidays that share a date.")

include(CPack)
