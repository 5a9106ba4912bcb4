#include "walkthrough/words.h"

#include <cstddef>
#include <string>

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
  const std::size_t colon = text.find(": ");
  if (colon == std::string::npos) return text;
  text.erase(0, colon + 2);
  if (text[0] >= 'a' && text[0] <= 'z')
    text[0] = static_cast<char>(text[0] - 'a' + 'A');
  return text;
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
  return words;
}
