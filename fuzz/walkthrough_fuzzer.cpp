// libFuzzer target: arbitrary command lines for counting_sort_walkthrough.
//
// Layout: byte 0 chooses colour (bit 0); byte 1 is the width in columns
// (0 .. 255). The rest, split at every NUL byte, is the argument list; an
// input of two bytes or fewer has no arguments.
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
