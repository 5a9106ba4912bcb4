/*
 * Turns the arguments into one Request, settles its keys (given or drawn), records the whole sort
 * as a Trace and hands that to one of three writers: page, practice or plain text. Every check
 * that ends in status 2 comes before the trace is made, so a refused command line never reaches a
 * writer. The locals request, drawnWith and range carry the results forward, so the order of the
 * steps matters.
 */
#include "walkthrough/command_line.h"

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>

#include "demo.h"
#include "walkthrough/arguments.h"
#include "walkthrough/page.h"
#include "walkthrough/replace_file.h"
#include "walkthrough/text.h"
#include "walkthrough/trace.h"

namespace {

constexpr const char* kProgram = "counting_sort_walkthrough";

constexpr const char* kUsage =
    "Usage: counting_sort_walkthrough [--range K] [--seed S] [--html FILE]\n"
    "                                 [--practice] [KEY ...]\n"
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
    "  --practice  ask, before each count, prefix sum and placement, what it\n"
    "              will do; answers are whole numbers on standard input, and\n"
    "              the score comes at the end (or at the end of input)\n"
    "  -h, --help  show this help and exit\n"
    "\n"
    "On a terminal the key being placed and its counter are highlighted,\n"
    "unless NO_COLOR is set.\n";

}  // namespace

int runWalkthrough(const std::vector<std::string>& args, std::istream& in,
                   std::ostream& out, std::ostream& err,
                   const Terminal& terminal) {
  // Gives back the status as well as printing, so that a check can report and leave in one return
  // statement.
  const auto usageError = [&err](const std::string& problem) {
    err << kProgram << ": " << problem << " (see --help)\n";
    return 2;
  };
  Request request;
  // A problem found here wins over --help, while --help wins over the checks further down, such as
  // --practice together with --html.
  if (const auto problem = parseArguments(args, request)) {
    return usageError(problem->message);
  }
  if (request.help) {
    out << kUsage;
    return 0;
  }
  if (request.practice && request.page) {
    return usageError("--practice asks here, not in a page: leave out --html");
  }
  // Stays empty when keys were given. Once set, it is the seed for std::srand, tells checkKeys
  // that the keys were drawn, and becomes the trace's seed.
  std::optional<std::uint32_t> drawnWith;
  if (request.keys.empty()) {
    // Checked before drawing, since drawn keys may reach kKeyRange - 1: a range equal to kKeyRange
    // is the smallest that holds them all.
    if (request.range && *request.range < kKeyRange) {
      return usageError("--range " + std::to_string(*request.range) +
                        " is too small for drawn keys, which lie in 0.." +
                        std::to_string(kKeyRange - 1) +
                        ": give keys, or a range of " +
                        std::to_string(kKeyRange) + " or more");
    }
    // The demonstration's first cycle: the same seeding, the same draws.
    drawnWith = request.seed.value_or(clockSeed());
    std::srand(*drawnWith);
    request.keys.resize(kSampleSize);
    fillRandomKeys(request.keys.data(), kSampleSize);
  }
  std::int32_t range = 0;
  // The 0 in range is only a placeholder for checkKeys to replace; it is read once no problem came
  // back.
  if (const auto problem = checkKeys(request.keys, request.range,
                                     drawnWith.has_value(), range)) {
    return usageError(problem->message);
  }
  Trace trace =
      traceCountingSort(request.keys, static_cast<std::uint32_t>(range));
  trace.seed = drawnWith;
  if (request.page) {
    // The page is built whole in memory, so replaceFile receives finished text.
    std::ostringstream page;
    writeTracePage(trace, page);
    if (const auto failure =
            replaceFile(*request.page, page.str(), randomNameNumber)) {
      err << kProgram << ": cannot write " << asShown(*request.page) << ": "
          << *failure << "\n";
      return 1;
    }
    return 0;
  }
  if (request.practice) {
    writePracticeText(trace, in, out, terminal.colour, terminal.width);
  } else {
    writeTraceText(trace, out, terminal.colour, terminal.width);
  }
  return 0;
}
