# Writes the walkthrough's page as one file: its HTML with the style, the
# fonts, the script and the WebAssembly module (base64) inline, so that it
# loads nothing.
# Usage: cmake -DHTML=.. "-DCSS=a.css;.." "-DFONTS=a.woff2;.." "-DJS=a.js;b.js;.."
#        [-DMODULE=file.wasm] -DOUTPUT=.. -P assemble_page.cmake
# The style files, in the order given, become one style element, as the
# scripts below do: the HTML names them in that order, one
# <link rel="stylesheet"> a line. The style names each font of FONTS as
# url("fonts/NAME.woff2"), and no other: each becomes a data: URL.
# The script files, in the order given, become one script inside one
# function, so that their names stay the page's own; the HTML must name
# them in that order, one <script src> a line, where the script goes.
# Without MODULE the page carries no module and says that typed keys cannot
# be traced.
cmake_minimum_required(VERSION 3.20)

# The base64 of a binary file's bytes.
function(base64_of file result)
  file(READ "${file}" hex HEX)
  set(alphabet "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/")
  # Whole groups of three bytes; the last one padded with zero bytes, whose
  # characters become "=".
  string(LENGTH "${hex}" length)
  math(EXPR left "${length} % 6")
  set(padding "")
  if(left EQUAL 2)
    string(APPEND hex "0000")
    set(padding "==")
  elseif(left EQUAL 4)
    string(APPEND hex "00")
    set(padding "=")
  endif()
  string(REGEX MATCHALL "[0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f]" groups "${hex}")
  set(text "")
  foreach(group IN LISTS groups)
    math(EXPR bits "0x${group}")
    foreach(shift 18 12 6 0)
      math(EXPR digit "(${bits} >> ${shift}) & 63")
      string(SUBSTRING "${alphabet}" ${digit} 1 char)
      string(APPEND text "${char}")
    endforeach()
  endforeach()
  string(LENGTH "${padding}" cut)
  if(cut GREATER 0)
    string(LENGTH "${text}" length)
    math(EXPR length "${length} - ${cut}")
    string(SUBSTRING "${text}" 0 ${length} text)
    string(APPEND text "${padding}")
  endif()
  set(${result} "${text}" PARENT_SCOPE)
endfunction()

# Replaces `from`, which must stand in the variable named `var`, with `to`.
function(replace_once var from to)
  string(FIND "${${var}}" "${from}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${HTML} lacks ${from}")
  endif()
  string(LENGTH "${from}" length)
  string(SUBSTRING "${${var}}" 0 ${at} head)
  math(EXPR rest "${at} + ${length}")
  string(SUBSTRING "${${var}}" ${rest} -1 tail)
  set(${var} "${head}${to}${tail}" PARENT_SCOPE)
endfunction()

file(READ "${HTML}" page)
# The program writes its trace in place of the empty one: it must stand in
# the page once.
set(trace_placeholder "<script type=\"application/json\" id=\"trace\">null</script>")
string(FIND "${page}" "${trace_placeholder}" first)
string(FIND "${page}" "${trace_placeholder}" last REVERSE)
if(first EQUAL -1 OR NOT first EQUAL last)
  message(FATAL_ERROR "${HTML} must hold ${trace_placeholder} once")
endif()
set(link_tags "")
set(css "")
foreach(file IN LISTS CSS)
  get_filename_component(name "${file}" NAME)
  string(APPEND link_tags "<link rel=\"stylesheet\" href=\"${name}\">\n")
  file(READ "${file}" part)
  string(APPEND css "${part}\n")
endforeach()
foreach(file IN LISTS FONTS)
  get_filename_component(name "${file}" NAME)
  set(url "url(\"fonts/${name}\")")
  string(FIND "${css}" "${url}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the style lacks ${url}")
  endif()
  base64_of("${file}" font)
  string(REPLACE "${url}" "url(\"data:font/woff2;base64,${font}\")" css "${css}")
endforeach()
string(FIND "${css}" "url(\"fonts/" at)
if(NOT at EQUAL -1)
  message(FATAL_ERROR "the style names a font that FONTS does not hold")
endif()
set(script_tags "")
set(js "")
foreach(file IN LISTS JS)
  get_filename_component(name "${file}" NAME)
  string(APPEND script_tags "<script src=\"${name}\"></script>\n")
  file(READ "${file}" part)
  string(APPEND js "${part}")
endforeach()
set(module "")
if(MODULE)
  base64_of("${MODULE}" module)
endif()
replace_once(page "${link_tags}" "<style>\n${css}</style>\n")
replace_once(page "<script type=\"application/wasm;base64\" id=\"module\"></script>"
             "<script type=\"application/wasm;base64\" id=\"module\">${module}</script>")
replace_once(page "${script_tags}"
             "<script>\n(function () {\n\"use strict\";\n${js}})();\n</script>\n")
file(WRITE "${OUTPUT}.new" "${page}")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
