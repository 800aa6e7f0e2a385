# Run by `cmake --install` and cpack for each file made from a template: replaces
# @TALACT_BINDIR@ and @TALACT_DOCDIR@ with the directories of this install and installs the
# result (gzipped when TALACT_COMPRESS is set) into TALACT_DESTINATION.
# The install script sets no policies; these hold for this file alone, since include() gives it a
# policy scope of its own. (Without them "@NAME@" in a quoted text is read as a variable.)
cmake_policy(VERSION 3.25)
function(talact_full_path out dir)
  if(IS_ABSOLUTE "${dir}")
    set(${out} "${dir}" PARENT_SCOPE)
  else()
    set(${out} "${CMAKE_INSTALL_PREFIX}/${dir}" PARENT_SCOPE)
  endif()
endfunction()

talact_full_path(TALACT_BINDIR "${TALACT_BINDIR}")
talact_full_path(TALACT_DOCDIR "${TALACT_DOCDIR}")
talact_full_path(destination "${TALACT_DESTINATION}")

get_filename_component(name "${TALACT_TEMPLATE}" NAME)
string(REGEX REPLACE "\\.in$" "" name "${name}")
set(staged "${TALACT_STAGE_DIR}/${name}")
# Only these two names: the templates hold the board's own @-codes (@CLS@, @0F@) as well.
file(READ "${TALACT_TEMPLATE}" text)
string(REPLACE "@TALACT_BINDIR@" "${TALACT_BINDIR}" text "${text}")
string(REPLACE "@TALACT_DOCDIR@" "${TALACT_DOCDIR}" text "${text}")
file(WRITE "${staged}" "${text}")
if(TALACT_COMPRESS AND TALACT_GZIP)
  execute_process(COMMAND "${TALACT_GZIP}" -9 -n -c "${staged}" OUTPUT_FILE "${staged}.gz"
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "gzip ${staged}: ${status}")
  endif()
  set(staged "${staged}.gz")
endif()
file(INSTALL DESTINATION "${destination}" TYPE FILE
     PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ FILES "${staged}")
