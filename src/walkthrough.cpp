/*
 * Turns command-line arguments into a trace of counting sort and shows it as text or as a page.
 * runWalkthrough has parseArguments check everything into a Request first, so a bad command line
 * ends in status 2 with nothing on the output. The keys then go through traceCountingSort, and the
 * trace to writeTraceText or to writePage, whose failure gives status 1. The remaining functions
 * ask the terminal for its width, whether colour suits it and whether this process has the console
 * to itself.
 */
#include "walkthrough.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <system_error>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX  // std::min and std::max, not the macros
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#ifndef ENABLE_VIRTUAL_TERMINAL_PROCESSING
#define ENABLE_VIRTUAL_TERMINAL_PROCESSING 0x0004
#endif
#else
#include <sys/ioctl.h>
#include <unistd.h>
#endif

#include "demo.h"
#include "walkthrough_page.h"
#include "walkthrough_text.h"
#include "walkthrough_trace.h"

namespace {

constexpr const char* kProgram = "counting_sort_walkthrough";

constexpr const char* kUsage =
    "Usage: counting_sort_walkthrough [--range K] [--seed S] [--html FILE]\n"
    "                                 [KEY ...]\n"
    "\n"
    "Shows counting sort at work on a few keys: the count table after\n"
    "counting, after the prefix sums and after every placement.\n"
    "\n"
    "  KEY ...     the keys to sort, whole numbers in 0..K-1, at most 100;\n"
    "              without keys, 20 keys are drawn as counting_sort_demo\n"
    "              draws them\n"
    "  --range K   the key range K, 1 to 100; by default the largest key + 1,\n"
    "              or 20 for drawn keys\n"
    "  --seed S    the seed for drawn keys, 0 to 4294967295; by default the\n"
    "              current time in seconds, as counting_sort_demo seeds\n"
    "  --html FILE write, in place of the text, a page that steps through\n"
    "              the sort in a browser; it needs nothing but the file\n"
    "  -h, --help  show this help and exit\n"
    "\n"
    "On a terminal the key being placed and its counter are highlighted,\n"
    "unless NO_COLOR is set.\n";

// What the command line asks for, once it has been checked.
struct Request {
  bool help = false;
  std::vector<std::int32_t> keys;
  // Stays 0 on a help request; otherwise at least 1 and above every key.
  std::int32_t range = 0;
  std::optional<std::uint32_t> seed;  // set when the keys were drawn
  std::optional<std::string> page;    // where to write the page, if asked
};

// Parses all of `text` as a decimal integer of type T.
template <typename T>
std::errc parseWhole(const std::string& text, T& value) {
  const char* const last = text.data() + text.size();
  const auto [end, ec] = std::from_chars(text.data(), last, value);
  // from_chars stops at the first character it cannot use and still reports success, so "12x"
  // yields 12 with end short of last. Overflow keeps its own code, which the key loop reports with
  // a separate message.
  if (ec == std::errc() && end != last) return std::errc::invalid_argument;
  return ec;
}

// An argument as an error message shows it: quoted, on one line, and cut
// short when long.
std::string asShown(const std::string& arg) {
  constexpr std::size_t kShown = 40;
  std::string shown = arg.substr(0, kShown);
  for (char& c : shown) {
    // A line break would split the one-line message. The cast keeps bytes from 0x80 up, as in
    // UTF-8 text, from comparing as negative and being replaced.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
  }
  return "'" + shown + (arg.size() > kShown ? "...'" : "'");
}

// A dash before a digit marks a key, so -5 reaches the range check and gets its message; a lone
// dash also passes as a key and then fails to parse.
bool isOption(const std::string& arg) {
  return arg.size() > 1 && arg[0] == '-' && (arg[1] < '0' || arg[1] > '9');
}

// Fills `request` from the arguments, drawing the keys when none are given;
// returns the problem if there is one.
std::optional<std::string> parseArguments(const std::vector<std::string>& args,
                                          Request& request) {
  std::optional<std::int32_t> range;
  std::optional<std::uint32_t> seed;
  std::vector<std::string> keyTexts;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (optionsEnded || !isOption(arg)) {
      keyTexts.push_back(arg);
      continue;
    }
    if (arg == "--") {
      optionsEnded = true;
      continue;
    }
    if (arg == "-h" || arg == "--help") {
      // Later arguments go unread, but a bad option before this one has already returned its
      // error. The keys stay empty, so runWalkthrough must test help before tracing.
      request.help = true;
      return std::nullopt;
    }
    const std::size_t equals = arg.find('=');
    const std::string name = arg.substr(0, equals);
    if (name != "--range" && name != "--seed" && name != "--html") {
      return "unknown option " + asShown(arg);
    }
    std::string value;
    if (equals != std::string::npos) {
      value = arg.substr(equals + 1);
    } else if (i + 1 < args.size()) {
      // Taken whatever it looks like, even with a leading dash.
      value = args[++i];
    } else {
      return "option " + name + " needs a value";
    }
    if (name == "--html") {
      if (value.empty()) return std::string("--html needs a file name");
      request.page = value;
    } else if (name == "--range") {
      std::int32_t k = 0;
      if (parseWhole(value, k) != std::errc() || k < 1 ||
          k > kMaxWalkthroughRange) {
        return "--range takes a whole number from 1 to " +
               std::to_string(kMaxWalkthroughRange) + ", not " + asShown(value);
      }
      range = k;
    } else {
      std::uint32_t s = 0;
      if (parseWhole(value, s) != std::errc()) {
        return "--seed takes a whole number from 0 to 4294967295, not " +
               asShown(value);
      }
      seed = s;
    }
  }

  if (keyTexts.size() > kMaxWalkthroughKeys) {
    return "at most " + std::to_string(kMaxWalkthroughKeys) + " keys, not " +
           std::to_string(keyTexts.size());
  }
  for (const std::string& text : keyTexts) {
    std::int32_t key = 0;
    const std::errc ec = parseWhole(text, key);
    if (ec == std::errc::result_out_of_range) {
      return "key " + asShown(text) + " does not fit in 32 bits";
    }
    if (ec != std::errc()) {
      return "key " + asShown(text) + " is not a decimal integer";
    }
    request.keys.push_back(key);
  }
  if (request.keys.empty()) {
    // The demonstration's first cycle: the same seeding, the same draws.
    request.seed = seed.value_or(clockSeed());
    std::srand(*request.seed);
    request.keys.resize(kSampleSize);
    fillRandomKeys(request.keys.data(), kSampleSize);
  }

  // Without --range, the widest range allowed is the limit, so largest + 1 cannot exceed it.
  const std::int32_t limit = range.value_or(kMaxWalkthroughRange);
  for (const std::int32_t key : request.keys) {
    if (key < 0 || key >= limit) {
      return "key " + std::to_string(key) + " is outside the key range 0.." +
             std::to_string(limit - 1);
    }
  }
  // An empty list was filled by drawing, so there is an element to point at.
  const std::int32_t largest =
      *std::max_element(request.keys.begin(), request.keys.end());
  // Given keys 3 7 2 make the range 8; drawn keys take kKeyRange, 20, even if the largest drawn is
  // 17.
  request.range = range.value_or(request.seed ? kKeyRange : largest + 1);
  return std::nullopt;
}

// Writes the page to a new file beside `path`, then renames it to `path`, so
// that a failure leaves no partial page. Returns the problem if there is one.
std::optional<std::string> writePage(const std::string& path,
                                     const Trace& trace) {
  namespace fs = std::filesystem;
  const fs::path target(path);
  std::random_device random;
  fs::path temporary = target;
  // Appending to the full path keeps both names in one folder, so the rename need not cross file
  // systems; the random number makes a clash with another run unlikely.
  temporary += "." + std::to_string(random()) + ".tmp";
  std::error_code ec;
  {
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    if (!file) return std::string("the folder cannot take a new file");
    writeTracePage(trace, file);
    // Closing flushes the last buffered bytes, so a full disk may show only now; the test has to
    // come after it.
    file.close();
    if (!file) {
      fs::remove(temporary, ec);
      return std::string("the file could not be written whole");
    }
  }
  fs::rename(temporary, target, ec);
  if (ec) {
    // A separate code, so that removing the temporary file cannot overwrite the rename's error
    // before its message is returned.
    std::error_code ignored;
    fs::remove(temporary, ignored);
    return ec.message();
  }
  return std::nullopt;
}

}  // namespace

int runWalkthrough(const std::vector<std::string>& args, std::ostream& out,
                   std::ostream& err, const Terminal& terminal) {
  Request request;
  if (const auto problem = parseArguments(args, request)) {
    err << kProgram << ": " << *problem << " (see --help)\n";
    return 2;
  }
  if (request.help) {
    out << kUsage;
    return 0;
  }
  Trace trace = traceCountingSort(request.keys,
                                  static_cast<std::uint32_t>(request.range));
  trace.seed = request.seed;
  if (request.page) {
    if (const auto problem = writePage(*request.page, trace)) {
      err << kProgram << ": cannot write " << asShown(*request.page) << ": "
          << *problem << "\n";
      return 1;
    }
    return 0;
  }
  writeTraceText(trace, out, terminal.colour, terminal.width);
  return 0;
}

std::size_t outputWidth() {
#ifdef _WIN32
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (GetConsoleScreenBufferInfo(GetStdHandle(STD_OUTPUT_HANDLE), &info)) {
    // Both edges are inclusive: Left 0 and Right 79 make 80 columns.
    return static_cast<std::size_t>(info.srWindow.Right - info.srWindow.Left) +
           1;
  }
#else
  winsize size{};
  // A terminal that does not know its size can report zero columns; COLUMNS is tried then, as when
  // output is no terminal.
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) {
    return size.ws_col;
  }
#endif
  if (const char* columns = std::getenv("COLUMNS")) {
    std::size_t width = 0;
    // An empty, zero or partly numeric COLUMNS falls through to the default.
    if (parseWhole(columns, width) == std::errc() && width > 0) return width;
  }
  return kDefaultWidth;
}

bool colourWanted() {
  // Presence alone counts, so an empty NO_COLOR also turns colour off.
  if (std::getenv("NO_COLOR") != nullptr) return false;
#ifdef _WIN32
  // A console shows escape codes once asked to; anything else gets none.
  const HANDLE console = GetStdHandle(STD_OUTPUT_HANDLE);
  DWORD mode = 0;
  // Fails when output goes to a file or pipe, and the mode is then left alone; otherwise one flag
  // is added to those already set.
  return GetConsoleMode(console, &mode) &&
         SetConsoleMode(console, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING);
#else
  return isatty(STDOUT_FILENO) == 1;
#endif
}

bool aloneInConsoleWindow() {
#ifdef _WIN32
  DWORD mode = 0;
  DWORD processes[2];
  // The list call returns the number of attached processes even when it exceeds the buffer, so 1
  // means this process alone; a shell sharing the console makes it at least 2.
  return GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mode) &&
         GetConsoleProcessList(processes, 2) == 1;
#else
  return false;
#endif
}
