/*
 * Builds the sentences that explain a trace, worded either for plain text or for the page.
 * traceWords gives the general passages with the trace's sizes filled in, stepQuestion words the
 * question about one step with its explanation, and stepAnswer gives the number expected for that
 * step. The last two have to agree, so both read the recorded step instead of working the sort out
 * again. scoreText fills in the score patterns that traceWords hands out.
 */
#include "walkthrough/words.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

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
// Ends without a newline because kPhase3Text or kPhase3Page continues the same line; both begin
// with a space for that reason.
constexpr const char* kPhase3 =
    R"(Phase 3, placement, from the last key to the first: key A[j] goes to
position C[A[j]] of B, and that counter counts down by one for the
next key of the same value. Walking backwards, the later of two equal
keys takes the higher position, so equal keys keep their order: the
sort is stable.)";
// How the text's tables and the page's boxes show it.
constexpr const char* kPhase3Text =
    R"( Each line shows the count table after its step.
Under B, the row "from j" gives the position in A that each key came
from: among equal keys it ascends, which shows their order kept.
)";
constexpr const char* kPhase3Page =
    R"( Under each key in B, "j=" gives the position in A that it came
from: among equal keys it ascends, which shows their order kept.
)";

// `count` with its noun, singular or plural: "1 key", "2 keys".
std::string keysCount(std::size_t count) {
  return std::to_string(count) + (count == 1 ? " key" : " keys");
}

// A phase's text without its lead-in ("Phase 1, counting: "), which the
// page shows as the phase's heading, starting with a capital.
std::string withoutLeadIn(const char* phase) {
  std::string text(phase);
  // The first ": " ends the lead-in, so a lead-in may hold commas but no earlier colon and space.
  // "Phase 1, counting: every key" becomes "Every key".
  const std::size_t colon = text.find(": ");
  if (colon == std::string::npos) return text;
  text.erase(0, colon + 2);
  // If nothing follows the lead-in, text[0] is the string's terminating null character, which
  // fails this test and leaves the text empty.
  if (text[0] >= 'a' && text[0] <= 'z')
    text[0] = static_cast<char>(text[0] - 'a' + 'A');
  return text;
}

// "first", "second", ... "tenth", then "11th", "21st", "22nd", ...
std::string ordinal(std::uint32_t n) {
  static const char* const kWords[] = {"first", "second", "third",   "fourth",
                                       "fifth", "sixth",  "seventh", "eighth",
                                       "ninth", "tenth"};
  // The table starts at "first", hence n - 1. Zero has no word and falls through to "0th".
  if (n >= 1 && n <= 10) return kWords[n - 1];
  const std::uint32_t tens = n % 100, units = n % 10;
  const char* suffix = "th";
  // 11, 12 and 13 keep "th" in every hundred, whatever their last digit: 112 gives 12 here and
  // stays "112th", while 122 gives 22 and becomes "122nd".
  if (tens < 11 || tens > 13) {
    if (units == 1) suffix = "st";
    if (units == 2) suffix = "nd";
    if (units == 3) suffix = "rd";
  }
  return std::to_string(n) + suffix;
}

// A key as a question names it: its value, and which of the equal keys it
// is when there are several: "2\u2082" on the page, "2 (the second 2)" in
// the text.
std::string keyName(std::int32_t key, std::uint32_t occurrence, Medium medium) {
  std::string name = std::to_string(key);
  if (occurrence == 0) return name;
  if (medium == Medium::text) {
    return name + " (the " + ordinal(occurrence) + " " + name + ")";
  }
  // The subscript digits, U+2080 to U+2089, in UTF-8.
  for (const char digit : std::to_string(occurrence)) {
    // The subscript digits share their first two bytes, and the third is 0x80 plus the digit.
    // Occurrence 12 therefore appends two characters, six bytes in all.
    name += "\xe2\x82";
    name += static_cast<char>(0x80 + (digit - '0'));
  }
  return name;
}

std::string cell(const char* array, std::uint64_t index) {
  return std::string(array) + "[" + std::to_string(index) + "]";
}

}  // namespace

TraceWords traceWords(const Trace& trace, Medium medium) {
  const bool text = medium == Medium::text;
  const std::string n = std::to_string(trace.keys.size());
  const std::string k = std::to_string(trace.range);
  TraceWords words;
  if (trace.seed) {
    words.seed = "Keys drawn as counting_sort_demo draws them, with seed " +
                 std::to_string(*trace.seed) + ".\n";
  }
  // Needs a range of at least 1 and, for the index of the last key below, at least one key: both
  // subtractions are unsigned and would wrap round from 0.
  words.title = "Counting sort of " + keysCount(trace.keys.size()) +
                " in the key range 0.." + std::to_string(trace.range - 1) +
                " (K = " + k + ").\n";
  words.keys = "The keys to sort, A[0.." +
               std::to_string(trace.keys.size() - 1) + "]" +
               (text ? ":\n" : ".\n");
  words.clearing =
      "Before counting, every counter of C is set to 0, so that "
      "each starts from no keys.\n";
  words.counting = text ? kPhase1 : withoutLeadIn(kPhase1);
  words.sums = text ? kPhase2 : withoutLeadIn(kPhase2);
  words.placement = (text ? std::string(kPhase3) : withoutLeadIn(kPhase3)) +
                    (text ? kPhase3Text : kPhase3Page);
  words.output = text ? "The output block B, positions 1.." + n +
                            " (position 0 is never used):\n"
                      : "The output block B holds the keys at positions 1.." +
                            n + "; position 0 is never used.\n";
  words.copy = "Copying B[1.." + n + "] back into A gives the sorted keys" +
               (text ? ":\n" : ".\n");
  words.practice =
      "Practice: before each count, prefix sum and placement, say what it "
      "will do, with a whole number. The sort's own steps judge it.\n";
  words.right = "Right.";
  words.notANumber = "Answer with a whole number.";
  // The names in braces must match those in scoreText letter for letter, since a name it does not
  // know stays in the text as written.
  words.score = "{right} of {asked} right";
  words.phaseScore = "{phase}: {right} of {asked}";
  words.countingName = "counting";
  words.sumsName = "prefix sums";
  words.placementName = "placement";
  return words;
}

std::optional<StepQuestion> stepQuestion(const Trace& trace, std::size_t index,
                                         Medium medium) {
  // Requires index < trace.steps.size().
  const TraceStep& step = trace.steps[index];
  if (step.phase == Phase::clear || step.phase == Phase::copy) {
    return std::nullopt;
  }
  // The table before the step: the one after the step before it, which
  // exists, since clearing comes first.
  const std::vector<std::uint32_t>& before = trace.steps[index - 1].counts;
  // Serves as the index of the key's counter for a count or a placement, so the key must not be
  // negative. The sum case uses step.at instead.
  const auto key = static_cast<std::size_t>(step.key);
  switch (step.phase) {
    case Phase::count: {
      const std::string counter = cell("C", key);
      // The new count doubles as the key's rank among its equals so far: if C[2] goes from 2 to 3,
      // this is the third key of value 2.
      const std::uint32_t count = step.counts[key];
      return StepQuestion{
          cell("A", step.at) + " is " + std::to_string(step.key) +
              ". What does " + counter + " become?",
          counter + " becomes " + std::to_string(count) + ": this is the " +
              ordinal(count) + " key of value " + std::to_string(step.key) +
              "."};
    }
    case Phase::sum: {
      const std::string counter = cell("C", step.at);
      // C[at - 1] already holds its own prefix sum by now. With counts 1, 2, 1 the step at 1 gives
      // 1 + 2 = 3, and the step at 2 then adds that 3 to 1, giving 4 keys of value 2 or less.
      const std::uint32_t sum = step.counts[step.at];
      return StepQuestion{
          "What does " + counter + " become?",
          counter + " becomes " + std::to_string(sum) + ": it adds " +
              cell("C", step.at - 1) + " = " +
              std::to_string(before[step.at - 1]) + " to its own " +
              std::to_string(before[step.at]) + ", so " +
              (sum == 1 ? "1 key is " : std::to_string(sum) + " keys are ") +
              std::to_string(step.at) + " or less."};
    }
    case Phase::place: {
      // The occurrences are worked out afresh from all the keys for each placement question, at
      // O(n log n) a time.
      const std::string name =
          keyName(step.key, occurrences(trace.keys)[step.at], medium);
      // The explanation quotes the counter from before the step, because placing the key counts it
      // down: with C[2] = 4 the key goes to B[4], and step.counts already reads 3.
      return StepQuestion{"Where in B does key " + name + " go?",
                          "Key " + name + " goes to " +
                              cell("B", step.position) + ": " + cell("C", key) +
                              " is " + std::to_string(before[key]) +
                              ", the last free position for a key of value " +
                              std::to_string(step.key) + "."};
    }
    default:
      return std::nullopt;
  }
}

// Matches what stepQuestion asks: the position in B for a placement, otherwise the new value of
// the counter, found by step.at for a sum and by the key for a count. Call it only for steps that
// have a question; clearing and copying would also yield some counter's value, which answers
// nothing.
std::int64_t stepAnswer(const TraceStep& step) {
  if (step.phase == Phase::place) return step.position;
  return step
      .counts[step.phase == Phase::sum ? step.at
                                       : static_cast<std::size_t>(step.key)];
}

std::string scoreText(const std::string& pattern, std::size_t right,
                      std::size_t asked, const std::string& phase) {
  std::string text = pattern;
  // The phase comes last so that braces inside its name are not taken for a number's place.
  const std::pair<std::string, std::string> fills[] = {
      {"{right}", std::to_string(right)},
      {"{asked}", std::to_string(asked)},
      {"{phase}", phase}};
  for (const auto& [name, value] : fills) {
    const std::size_t at = text.find(name);
    // Replaces the first occurrence only and skips a name the pattern lacks, so the total's
    // pattern can ignore `phase`. "{phase}: {right} of {asked}" with counting, 2 and 3 gives
    // "counting: 2 of 3".
    if (at != std::string::npos) text.replace(at, name.size(), value);
  }
  return text;
}
