// libFuzzer target: arbitrary command lines for counting_sort_walkthrough,
// and arbitrary keys typed on its page.
//
// Layout: byte 0 chooses colour (bit 0) and the page's fields (bit 1); byte 1
// is the width in columns (0 .. 255). The rest, split at every NUL byte, is
// the argument list; an input of two bytes or fewer has no arguments. For
// the page's fields, the rest up to its first NUL byte is the keys field,
// and what follows that byte the K field.
//
// Every command line must end in status 0 with nothing on the error stream,
// in status 2 with one line there and nothing written on the output, or, when
// it asks for a page, in status 1 with one line there. Pages are written in a
// temporary folder: every path given to --html is made a name in it, and the
// folder is emptied after each input.
#include <stdlib.h>  // mkdtemp

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "walkthrough/command_line.h"
#include "walkthrough/typed_keys.h"

namespace {

namespace fs = std::filesystem;

fs::path pageFolder;

// `path` as a name inside the page folder.
std::string inFolder(std::string path) {
  for (char& c : path) {
    if (c == '/') c = '_';
  }
  return (pageFolder / ("p" + path)).string();
}

bool startsWith(const std::string& text, const std::string& start) {
  return text.rfind(start, 0) == 0;
}

bool endsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() &&
         text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Typed keys give a trace or an error for one of the two fields, and neither
// may hold a character that could end the page's script element.
void typeKeys(const std::string& fields) {
  const std::string json = traceTypedFields(fields);
  const bool error = startsWith(json, "{\"error\":\"") &&
                     (endsWith(json, "\",\"field\":\"keys\"}") ||
                      endsWith(json, "\",\"field\":\"range\"}"));
  const bool trace = startsWith(json, "{\"keys\":[") && endsWith(json, "}}");
  if (json.find_first_of("<>&") != std::string::npos || !(error || trace)) {
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::string folder =
      (fs::temp_directory_path() / "walkthrough-fuzz-XXXXXX").string();
  if (mkdtemp(folder.data()) == nullptr) std::abort();
  pageFolder = folder;
  std::atexit([] {
    std::error_code ignored;
    fs::remove_all(pageFolder, ignored);
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  // Inputs too short to choose run with the defaults: no colour, the
  // default width, no arguments. So the fuzzer can start from nothing.
  if (size >= 2 && (data[0] & 2) != 0) {
    typeKeys(std::string(reinterpret_cast<const char*>(data) + 2, size - 2));
    return 0;
  }
  Terminal terminal;
  if (size >= 2) {
    terminal.colour = (data[0] & 1) != 0;
    terminal.width = data[1];
  }
  std::vector<std::string> args(size > 2 ? 1 : 0);
  for (std::size_t i = 2; i < size; ++i) {
    if (data[i] == 0) {
      args.emplace_back();
    } else {
      args.back() += static_cast<char>(data[i]);
    }
  }
  bool page = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--html" && i + 1 < args.size()) {
      args[i + 1] = inFolder(args[i + 1]);
      page = true;
    } else if (args[i].rfind("--html=", 0) == 0) {
      args[i] = "--html=" + inFolder(args[i].substr(7));
      page = true;
    }
  }

  std::ostringstream out, err;
  const int status = runWalkthrough(args, out, err, terminal);
  const std::string message = err.str();
  const bool oneLine = !message.empty() && message.back() == '\n' &&
                       message.find('\n') == message.size() - 1;
  const bool sound = (status == 0 && message.empty()) ||
                     (status == 1 && page && out.str().empty() && oneLine) ||
                     (status == 2 && out.str().empty() && oneLine);
  if (!sound) std::abort();
  if (page) {
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(pageFolder, ignored)) {
      fs::remove_all(entry.path(), ignored);
    }
  }
  return 0;
}
