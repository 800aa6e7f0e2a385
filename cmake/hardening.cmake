# The hardening that Debian's own builds get from dpkg-buildflags: a position-independent
# program, stack canaries, checked copies into buffers of known size, and a relocation table
# made read-only after start-up. tests/packaging/check-hardening.sh checks the binary for each.
include_guard(GLOBAL)

option(TALACT_HARDEN "Build with the hardening flags of Debian's builds" ON)

# The sanitizers do their own checking and do not combine with the fortified calls.
if(NOT TALACT_HARDEN OR TALACT_SANITIZE OR TALACT_FUZZ)
  return()
endif()

set(CMAKE_POSITION_INDEPENDENT_CODE ON)
include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)

add_compile_options(-fstack-protector-strong)
# The C library checks its calls only in optimised code, and warns about the define otherwise.
add_compile_options(
  "$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
add_link_options(-Wl,-z,relro -Wl,-z,now)
