#ifndef COUNTING_SORT_WALKTHROUGH_JSON_H_
#define COUNTING_SORT_WALKTHROUGH_JSON_H_

#include <string>

#include "walkthrough/language.h"
#include "walkthrough/trace.h"

// The trace as the page reads it: the keys, K, the seed, every step with the
// one value it changes, which of equal keys each key is, and the page's
// words and questions in `language`, whose code is "lang". Safe inside a
// script element: it never holds "<", ">" or "&".
std::string traceJson(const Trace& trace, Language language);

// A JSON string holding `text`, with the same safety, and valid UTF-8
// whatever `text` holds: a byte that is not UTF-8 becomes the text \xHH.
std::string jsonString(const std::string& text);

#endif  // COUNTING_SORT_WALKTHROUGH_JSON_H_
