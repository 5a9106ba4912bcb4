# 32-bit Windows: the release target.
set(CMAKE_SYSTEM_PROCESSOR i686)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
# Its tests run under 32-bit wine in a virtual machine, which the first test
# starts (and, the first time on a machine, builds): see
# scripts/wine32-guest/guest.
get_filename_component(csort_guest
  ${CMAKE_CURRENT_LIST_DIR}/../../scripts/wine32-guest/guest ABSOLUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${csort_guest} run wine)
