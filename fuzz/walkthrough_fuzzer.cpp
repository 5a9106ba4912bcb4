// libFuzzer target: arbitrary command lines for counting_sort_walkthrough.
//
// Layout: byte 0 chooses colour (bit 0); byte 1 is the width in columns
// (0 .. 255). The rest, split at every NUL byte, is the argument list.
//
// Every command line must end in status 0 with nothing on the error stream,
// or in status 2 with one line there and nothing written on the output.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "walkthrough.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  if (size < 2) return -1;  // not kept in the corpus
  Terminal terminal;
  terminal.colour = (data[0] & 1) != 0;
  terminal.width = data[1];
  std::vector<std::string> args(1);
  for (std::size_t i = 2; i < size; ++i) {
    if (data[i] == 0) {
      args.emplace_back();
    } else {
      args.back() += static_cast<char>(data[i]);
    }
  }
  if (size == 2) args.clear();

  std::ostringstream out, err;
  const int status = runWalkthrough(args, out, err, terminal);
  const std::string message = err.str();
  const bool oneLine = !message.empty() && message.back() == '\n' &&
                       message.find('\n') == message.size() - 1;
  const bool sound = (status == 0 && message.empty()) ||
                     (status == 2 && out.str().empty() && oneLine);
  if (!sound) std::abort();
  return 0;
}
