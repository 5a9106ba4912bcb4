# The walkthrough's sources, by concern, listed once. The core is what both
# the native programs and the page's WebAssembly module run: the command
# line's parsers, the trace, the words and the trace as the page reads it.
# The rest needs an operating system: the console, files and the program's
# own entry.
set(csort_walkthrough_core_sources
  src/walkthrough/cli/arguments.cpp
  src/walkthrough/practice/answers.cpp
  src/walkthrough/trace/trace.cpp
  src/walkthrough/words/catalogue.cpp
  src/walkthrough/words/catalogue_cs.cpp
  src/walkthrough/words/catalogue_en.cpp
  src/walkthrough/words/explanations.cpp
  src/walkthrough/words/language.cpp
  src/walkthrough/words/page_words.cpp
  src/walkthrough/words/utf8.cpp
  src/walkthrough/page/trace_json.cpp
  src/walkthrough/page/typed_keys.cpp)
set(csort_walkthrough_native_sources
  ${csort_walkthrough_core_sources}
  src/walkthrough/cli/command_line.cpp
  src/walkthrough/console/text_output.cpp
  src/walkthrough/practice/score.cpp
  src/walkthrough/page/page.cpp
  src/walkthrough/platform/replace_file.cpp
  src/walkthrough/platform/terminal.cpp)
# The module's own entry points, around the core and the sort.
set(csort_walkthrough_module_sources
  ${csort_walkthrough_core_sources}
  src/walkthrough/page/module.cpp
  src/sort/counting_sort.cpp)
