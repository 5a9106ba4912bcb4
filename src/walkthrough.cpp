#include "walkthrough.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <iomanip>
#include <optional>
#include <ostream>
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
#include <unistd.h>
#endif

#include "demo.h"
#include "sort/counting_sort_steps.h"

namespace {

namespace steps = counting_sort_steps;

constexpr const char* kProgram = "counting_sort_walkthrough";

constexpr const char* kUsage =
    "Usage: counting_sort_walkthrough [--range K] [--seed S] [KEY ...]\n"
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
    "  -h, --help  show this help and exit\n"
    "\n"
    "On a terminal the key being placed and its counter are highlighted,\n"
    "unless NO_COLOR is set.\n";

// What each phase does, for a reader who has not met the algorithm.
constexpr const char* kPhase1 =
    R"(Phase 1, counting: every key adds one to the counter of its value, so
C[v] becomes the number of keys equal to v. No key is compared with
another.
)";
constexpr const char* kPhase2 =
    R"(Phase 2, prefix sums: each counter adds the one before it, so C[v]
becomes the number of keys less than or equal to v. That is the
position in the output block B where the last key of value v goes.
)";
constexpr const char* kPhase3 =
    R"(Phase 3, placement, from the last key to the first: key A[j] goes to
position C[A[j]] of B, and that counter counts down by one for the
next key of the same value. Walking backwards, the later of two equal
keys takes the higher position, so equal keys keep their order: the
sort is stable. Each line shows the count table after its step.
)";

constexpr const char* kMark = "\x1b[1;7m";  // bold, reversed: any theme
constexpr const char* kUnmark = "\x1b[0m";

// What the command line asks for, once it has been checked.
struct Request {
  bool help = false;
  std::vector<std::int32_t> keys;
  std::int32_t range = 0;
  std::optional<std::uint32_t> seed;  // set when the keys were drawn
};

// Parses all of `text` as a decimal integer of type T.
template <typename T>
std::errc parseWhole(const std::string& text, T& value) {
  const char* const last = text.data() + text.size();
  const auto [end, ec] = std::from_chars(text.data(), last, value);
  if (ec == std::errc() && end != last) return std::errc::invalid_argument;
  return ec;
}

// An argument as an error message shows it: quoted, on one line, and cut
// short when long.
std::string asShown(const std::string& arg) {
  constexpr std::size_t kShown = 40;
  std::string shown = arg.substr(0, kShown);
  for (char& c : shown) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
  }
  return "'" + shown + (arg.size() > kShown ? "...'" : "'");
}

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
      request.help = true;
      return std::nullopt;
    }
    const std::size_t equals = arg.find('=');
    const std::string name = arg.substr(0, equals);
    if (name != "--range" && name != "--seed") {
      return "unknown option " + asShown(arg);
    }
    std::string value;
    if (equals != std::string::npos) {
      value = arg.substr(equals + 1);
    } else if (i + 1 < args.size()) {
      value = args[++i];
    } else {
      return "option " + name + " needs a value";
    }
    if (name == "--range") {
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

  const std::int32_t limit = range.value_or(kMaxWalkthroughRange);
  for (const std::int32_t key : request.keys) {
    if (key < 0 || key >= limit) {
      return "key " + std::to_string(key) + " is outside the key range 0.." +
             std::to_string(limit - 1);
    }
  }
  const std::int32_t largest =
      *std::max_element(request.keys.begin(), request.keys.end());
  request.range = range.value_or(request.seed ? kKeyRange : largest + 1);
  return std::nullopt;
}

// One line of a table: a label, then one number per column. Part of the
// label and one column can be marked.
struct Row {
  std::string label;
  std::vector<std::uint32_t> cells;
  std::string markedLabel = {};  // shown marked, right after `label`
  std::string labelEnd = {};
  std::size_t markedCell = SIZE_MAX;
};

template <typename T>
std::vector<std::uint32_t> cellsOf(const T* values, std::size_t count) {
  std::vector<std::uint32_t> cells;
  for (std::size_t i = 0; i < count; ++i) {
    cells.push_back(static_cast<std::uint32_t>(values[i]));
  }
  return cells;
}

std::vector<std::uint32_t> indices(std::uint32_t first, std::uint32_t count) {
  std::vector<std::uint32_t> cells;
  for (std::uint32_t i = 0; i < count; ++i) cells.push_back(first + i);
  return cells;
}

class Printer {
 public:
  Printer(std::ostream& out, bool colour, std::size_t cellWidth)
      : out_(out), colour_(colour), cellWidth_(cellWidth) {}

  // Prints rows with their labels padded to one width, so columns line up.
  void table(const std::vector<Row>& rows) {
    std::size_t labelWidth = kMinLabelWidth;
    for (const Row& row : rows) {
      labelWidth = std::max(labelWidth, labelLength(row));
    }
    for (const Row& row : rows) {
      out_ << "  " << row.label << mark(row.markedLabel) << row.labelEnd
           << std::string(labelWidth - labelLength(row) + 1, ' ');
      for (std::size_t i = 0; i < row.cells.size(); ++i) {
        const std::string cell = std::to_string(row.cells[i]);
        out_ << ' ' << std::string(cellWidth_ - cell.size(), ' ')
             << (i == row.markedCell ? mark(cell) : cell);
      }
      out_ << '\n';
    }
    out_ << '\n';
  }

 private:
  // Wide enough for every label but a placement step's, so that most tables
  // start their columns at the same place.
  static constexpr std::size_t kMinLabelWidth = 10;

  static std::size_t labelLength(const Row& row) {
    return row.label.size() + row.markedLabel.size() + row.labelEnd.size();
  }

  std::string mark(const std::string& text) const {
    return colour_ && !text.empty() ? kMark + text + kUnmark : text;
  }

  std::ostream& out_;
  bool colour_;
  std::size_t cellWidth_;
};

void walkThrough(const Request& request, std::ostream& out, bool colour) {
  const std::vector<std::int32_t>& keys = request.keys;
  const auto n = static_cast<std::uint32_t>(keys.size());
  const auto k = static_cast<std::uint32_t>(request.range);
  // The walkthrough's own count table and output block, shaped as the sort's.
  std::vector<std::uint32_t> counts(k, 0);
  std::vector<std::int32_t> placed(std::size_t{n} + 1, 0);
  std::vector<std::int32_t> sorted = keys;

  Printer print(out, colour, std::to_string(std::max(n, k)).size());
  if (request.seed) {
    out << "Keys drawn as counting_sort_demo draws them, with seed "
        << *request.seed << ".\n";
  }
  out << "Counting sort of " << n << " keys in the key range 0.." << k - 1
      << " (K = " << k << ").\n\n";

  out << "The keys to sort, A[0.." << n - 1 << "]:\n";
  print.table(
      {{"position j", indices(0, n)}, {"key A[j]", cellsOf(keys.data(), n)}});

  out << kPhase1;
  steps::countKeys(keys.data(), n, k, counts.data());
  print.table(
      {{"value v", indices(0, k)}, {"count C[v]", cellsOf(counts.data(), k)}});

  out << kPhase2;
  steps::accumulateCounts(counts.data(), k);
  print.table(
      {{"value v", indices(0, k)}, {"sum C[v]", cellsOf(counts.data(), k)}});

  out << kPhase3;
  std::vector<Row> placements{{"value v", indices(0, k)}};
  for (std::uint32_t j = n; j-- > 0;) {
    const std::int32_t key = keys[j];
    const std::uint32_t position =
        steps::placeKey(key, counts.data(), placed.data());
    placements.push_back({"j=" + std::to_string(j) + ": ",
                          cellsOf(counts.data(), k),
                          "key " + std::to_string(key),
                          " -> B[" + std::to_string(position) + "]",
                          static_cast<std::size_t>(key)});
  }
  print.table(placements);

  out << "The output block B, positions 1.." << n
      << " (position 0 is never used):\n";
  print.table(
      {{"position p", indices(1, n)}, {"B[p]", cellsOf(placed.data() + 1, n)}});

  out << "Copying B[1.." << n << "] back into A gives the sorted keys:\n";
  steps::copyBack(placed.data(), n, sorted.data());
  print.table({{"sorted A", cellsOf(sorted.data(), n)}});
}

}  // namespace

int runWalkthrough(const std::vector<std::string>& args, std::ostream& out,
                   std::ostream& err, bool colour) {
  Request request;
  if (const auto problem = parseArguments(args, request)) {
    err << kProgram << ": " << *problem << " (see --help)\n";
    return 2;
  }
  if (request.help) {
    out << kUsage;
    return 0;
  }
  walkThrough(request, out, colour);
  return 0;
}

bool colourWanted() {
  if (std::getenv("NO_COLOR") != nullptr) return false;
#ifdef _WIN32
  // A console shows escape codes once asked to; anything else gets none.
  const HANDLE console = GetStdHandle(STD_OUTPUT_HANDLE);
  DWORD mode = 0;
  return GetConsoleMode(console, &mode) &&
         SetConsoleMode(console, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING);
#else
  return isatty(STDOUT_FILENO) == 1;
#endif
}
