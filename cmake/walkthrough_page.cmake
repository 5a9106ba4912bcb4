# The walkthrough's page, built on the host whatever the target:
# - its WebAssembly module, the walkthrough's own parser, trace and JSON
#   compiled by clang for wasm32-wasi. A custom command calls clang directly:
#   the module is the walkthrough's core and the sort with no libraries beyond the standard one,
#   built the same in the native, MinGW and i686 builds, and a second CMake
#   project (ExternalProject) with a toolchain file of its own would add a
#   configure step and a build tree for no more than one compiler call;
# - the page as one file, its style, script and module inline
#   (counting_sort_walkthrough.html in the build tree), opened on the worked
#   example when nothing else is asked;
# - a header that holds that page, into which the program writes a trace.
# Where clang cannot build for wasm32-wasi, the page is built without the
# module: it replays the traces the program writes into it, and says that
# it cannot trace typed keys.

# NDEBUG: an assert's message would make the module import WASI's output
# functions, and the page gives it no imports.
set(csort_wasm_flags
  --target=wasm32-wasi -std=c++17 -Oz -flto -fno-exceptions -DNDEBUG
  -mexec-model=reactor -Wl,--strip-all -Wl,--gc-sections
  -Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Wshadow
  $<$<BOOL:${CSORT_WERROR}>:-Werror>)
set(csort_wasm_packages
  "clang-14 lld-14 wasi-libc libc++-14-dev-wasm32 libc++abi-14-dev-wasm32 libclang-rt-14-dev-wasm32")

find_program(CSORT_WASM_CXX NAMES clang++-14 clang++
             DOC "clang that builds the page's WebAssembly module")
# Whether it can: a small program that uses the C++ library, compiled and
# linked for wasm32-wasi once per compiler.
if(CSORT_WASM_CXX AND NOT CSORT_WASM_CHECKED STREQUAL CSORT_WASM_CXX)
  set(probe ${PROJECT_BINARY_DIR}/CMakeFiles/wasm-probe)
  file(WRITE ${probe}.cpp
    "#include <string>\nextern \"C\" __attribute__((export_name(\"f\"))) "
    "unsigned long f() { return std::to_string(42).size(); }\n")
  execute_process(
    COMMAND ${CSORT_WASM_CXX} --target=wasm32-wasi -std=c++17 -fno-exceptions
            -mexec-model=reactor ${probe}.cpp -o ${probe}.wasm
    RESULT_VARIABLE failed OUTPUT_QUIET ERROR_QUIET)
  if(failed)
    set(CSORT_WASM_WORKS OFF CACHE INTERNAL "")
  else()
    set(CSORT_WASM_WORKS ON CACHE INTERNAL "")
  endif()
  set(CSORT_WASM_CHECKED ${CSORT_WASM_CXX} CACHE INTERNAL "")
endif()
if(NOT CSORT_WASM_CXX)
  set(CSORT_WASM_WORKS OFF)
endif()
add_feature_info("page's WebAssembly module" CSORT_WASM_WORKS
  "the page traces keys typed in the browser (Debian: ${csort_wasm_packages})")

file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/generated)
set(csort_page_dir ${PROJECT_SOURCE_DIR}/src/walkthrough/page/web)
set(csort_page ${PROJECT_BINARY_DIR}/counting_sort_walkthrough.html)
set(csort_module_args)
set(csort_module_depends)
if(CSORT_WASM_WORKS)
  set(csort_module ${PROJECT_BINARY_DIR}/generated/walkthrough.wasm)
  file(GLOB_RECURSE csort_wasm_headers ${PROJECT_SOURCE_DIR}/src/walkthrough/*.h
       ${PROJECT_SOURCE_DIR}/src/sort/*.h ${PROJECT_SOURCE_DIR}/src/demo.h)
  add_custom_command(
    OUTPUT ${csort_module}
    COMMAND ${CSORT_WASM_CXX} ${csort_wasm_flags} -I${PROJECT_SOURCE_DIR}/src
            ${csort_walkthrough_module_sources} -o ${csort_module}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    DEPENDS ${csort_walkthrough_module_sources} ${csort_wasm_headers}
    COMMENT "Building the page's WebAssembly module"
    COMMAND_EXPAND_LISTS
    VERBATIM)
  set(csort_module_args -DMODULE=${csort_module})
  set(csort_module_depends ${csort_module})
else()
  message(STATUS "The walkthrough's page cannot trace typed keys in this "
                 "build: apt-get install ${csort_wasm_packages}")
endif()

# The fonts of its figure and panels (scripts/subset_fonts.sh), which the
# style names.
set(csort_page_fonts)
foreach(name dejavu-sans dejavu-sans-bold dejavu-sans-mono dejavu-sans-mono-bold)
  list(APPEND csort_page_fonts ${csort_page_dir}/fonts/${name}.woff2)
endforeach()
# The page's script by role, in the order the page runs them: its words; a
# trace as it reads one; the model and its update; render; the edges
# (module, timer, address, events), which start it. The first three touch
# no page or browser object, so that node tests them (tests/page/).
# The style and the script, in files by role, in the order the page joins them.
set(csort_page_css)
foreach(name base controls phone layout figure panels practice presentation travel)
  list(APPEND csort_page_css ${csort_page_dir}/${name}.css)
endforeach()
set(csort_page_js)
foreach(name words replay model view_dom view_cells view_panels view_practice view_render
             view_arrow edges)
  list(APPEND csort_page_js ${csort_page_dir}/${name}.js)
endforeach()
add_custom_command(
  OUTPUT ${csort_page}
  COMMAND ${CMAKE_COMMAND}
    -DHTML=${csort_page_dir}/walkthrough.html "-DCSS=${csort_page_css}"
    "-DFONTS=${csort_page_fonts}" "-DJS=${csort_page_js}" ${csort_module_args}
    -DOUTPUT=${csort_page}
    -P ${PROJECT_SOURCE_DIR}/cmake/assemble_page.cmake
  DEPENDS ${csort_page_dir}/walkthrough.html ${csort_page_css}
          ${csort_page_fonts} ${csort_page_js} ${csort_module_depends}
          ${PROJECT_SOURCE_DIR}/cmake/assemble_page.cmake
  COMMENT "Assembling the walkthrough's page"
  VERBATIM)

set(csort_page_header ${PROJECT_BINARY_DIR}/generated/walkthrough_page_file.h)
add_custom_command(
  OUTPUT ${csort_page_header}
  COMMAND ${CMAKE_COMMAND} -DOUTPUT=${csort_page_header}
    -DNAMES=kWalkthroughPage -DFILES=${csort_page}
    -P ${PROJECT_SOURCE_DIR}/cmake/embed_text.cmake
  DEPENDS ${csort_page} ${PROJECT_SOURCE_DIR}/cmake/embed_text.cmake
  COMMENT "Embedding the walkthrough's page"
  VERBATIM)
