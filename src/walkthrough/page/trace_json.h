#ifndef COUNTING_SORT_WALKTHROUGH_PAGE_TRACE_JSON_H_
#define COUNTING_SORT_WALKTHROUGH_PAGE_TRACE_JSON_H_

#include <string>

#include "walkthrough/trace/trace.h"
#include "walkthrough/words/language.h"

namespace walkthrough {

// The trace as the page reads it: the keys, K, the K that an empty K field
// means for them ("defaultRange"), the seed, how many keys the page's
// random keys are and the range they are drawn from, as the demonstration
// draws them ("draw": {"size", "range"}), the way it placed ("placement",
// as placementName names it), every step with the one value
// it changes, which of equal keys each key is and how that is written
// ("subscripts", for each number from 0 up to the largest); and, by
// language code
// ({"en": ..., "cs": ...}) for every language the walkthrough speaks, so
// that the page switches language without asking again: practice's
// questions with the answer each expects, a sentence for each step, the
// trace's words ("words") and the page's own ("pageWords", see pageWords);
// `language`'s code as "lang". Safe inside a script element:
// it never holds "<", ">" or "&".
// "counters" is C's size, which is K; "radix" is null.
std::string traceJson(const Trace& trace, Language language);

// A radix run in the same shape: the steps of every pass one after the
// other, each pass's questions and sentences likewise, "range" the run's
// key range and "counters" 10; "radix" holds {"passes": [{"weight", "from",
// "words"}, ...]}: each pass's digit, the index of its first step with the
// keys alone as step 0, and what it sorts by, by language.
std::string radixJson(const RadixTrace& radix, Language language);

// A placement's name in the page's JSON and model: "backward", "forwardEnd"
// or "forwardStart".
const char* placementName(Placement placement);

// A JSON string holding `text`, with the same safety, and valid UTF-8
// whatever `text` holds: a byte that is not UTF-8 becomes the text \xHH.
std::string jsonString(const std::string& text);

}  // namespace walkthrough

#endif  // COUNTING_SORT_WALKTHROUGH_PAGE_TRACE_JSON_H_
