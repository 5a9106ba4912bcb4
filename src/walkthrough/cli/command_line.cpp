/*
 * Carries out one run of the walkthrough, from arguments to exit status. The arguments become a
 * Request, conflicting options are refused, and keys are drawn if none were given. checkKeys then
 * fixes the range, and the sort is traced in full before any of it is shown. That trace, radix or
 * plain, goes to one of three places: a page file, a practice session or plain text.
 */
#include "walkthrough/cli/command_line.h"

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>

#include "demo.h"
#include "walkthrough/cli/arguments.h"
#include "walkthrough/console/text_output.h"
#include "walkthrough/page/page.h"
#include "walkthrough/platform/replace_file.h"
#include "walkthrough/trace/trace.h"
#include "walkthrough/words/catalogue.h"

namespace walkthrough {

namespace {

constexpr const char* kProgram = "counting_sort_walkthrough";

}  // namespace

// Returns 0 on success, 1 when the page cannot be written or the practice answers cannot be read,
// and 2 for a usage error. The usage checks all come before the first write of a trace, so status
// 2 leaves `out` untouched.
int runWalkthrough(const std::vector<std::string>& args, std::istream& in,
                   std::ostream& out, std::ostream& err,
                   const Terminal& terminal) {
  Request request;
  request.language = terminal.language;
  const auto problem = parseArguments(args, request);
  // Read after parsing, which sets it from --lang even when it returns a problem.
  const Language language = request.language;
  const auto usageError = [&err, language](const std::string& message) {
    err << kProgram << ": " << render(language, Message::seeHelp, {message})
        << "\n";
    return 2;
  };
  if (problem) return usageError(describe(*problem, language));
  if (request.help) {
    out << render(language, Message::usage);
    return 0;
  }
  if (request.version) {
    out << kProgram << " " << CSORT_VERSION << "\n";
    return 0;
  }
  if (request.seed && !request.keys.empty()) {
    return usageError(render(language, Message::seedWithKeys));
  }
  if (request.practice && request.page) {
    return usageError(render(language, Message::practiceNotInPage));
  }
  std::optional<std::uint32_t> drawnWith;
  if (request.keys.empty()) {
    // fillRandomKeys is not told K, so a K below kKeyRange is refused before drawing; otherwise
    // the outcome would hang on which keys came up.
    if (request.range && *request.range < kKeyRange) {
      return usageError(render(language, Message::rangeTooSmall,
                               {*request.range, kKeyRange - 1, kKeyRange}));
    }
    // The demonstration's first cycle: the same seeding, the same draws.
    drawnWith = request.seed.value_or(clockSeed());
    // The seed is also kept in the trace, whether it was given or came from the clock.
    std::srand(*drawnWith);
    request.keys.resize(kSampleSize);
    fillRandomKeys(request.keys.data(), kSampleSize);
  }
  std::int32_t range = 0;
  if (const auto outside =
          checkKeys(request.keys, request.range, drawnWith.has_value(),
                    RangeSource::option, range,
                    request.radix ? kMaxRadixRange : kMaxWalkthroughRange)) {
    return usageError(describe(*outside, language));
  }
  // The cast loses nothing: after checkKeys succeeds the range is at least 1.
  const auto k = static_cast<std::uint32_t>(range);
  // A radix run, or a single counting sort: one of the two is traced.
  RadixTrace radix;
  Trace trace;
  if (request.radix) {
    radix = traceRadixSort(request.keys, k, request.placement);
    radix.seed = drawnWith;
  } else {
    trace = traceCountingSort(request.keys, k, request.placement);
    trace.seed = drawnWith;
  }
  if (request.page) {
    // The page is built in memory first, so replaceFile gets its whole content at once.
    std::ostringstream page;
    if (request.radix) {
      writeRadixPage(radix, page, language);
    } else {
      writeTracePage(trace, page, language);
    }
    if (const auto failure =
            replaceFile(*request.page, page.str(), randomNameNumber)) {
      const std::string reason =
          failure->kind == WriteProblem::Kind::notRegularFile
              ? render(language, Message::notRegularFile)
              : failure->error.message();
      err << kProgram << ": "
          << render(language, Message::cannotWrite,
                    {asShown(*request.page), reason})
          << "\n";
      return 1;
    }
    return 0;
  }
  if (request.practice) {
    if (!(request.radix
              ? writePracticeText(radix, in, out, terminal, language)
              : writePracticeText(trace, in, out, terminal, language))) {
      err << kProgram << ": " << render(language, Message::cannotReadAnswers)
          << "\n";
      return 1;
    }
  } else if (request.radix) {
    writeRadixText(radix, out, terminal.colour, terminal.width, language);
  } else {
    writeTraceText(trace, out, terminal.colour, terminal.width, language);
  }
  return 0;
}

}  // namespace walkthrough
