#ifndef COUNTING_SORT_WALKTHROUGH_PAGE_TRACE_JSON_H_
#define COUNTING_SORT_WALKTHROUGH_PAGE_TRACE_JSON_H_

#include <string>

#include "walkthrough/trace/trace.h"
#include "walkthrough/words/language.h"

namespace walkthrough {

// Which languages a trace's words and questions are written in: the one
// asked for, or every language the walkthrough speaks (a page written to a
// file, which switches language with or without its module).
enum class WordsIn { asked, everyLanguage };

// The trace as the page reads it: the keys, K, the seed, every step with the
// one value it changes, which of equal keys each key is, and the page's
// words and questions by language code ({"en": ..., "cs": ...}), with
// `language`'s code as "lang". Safe inside a script element: it never holds
// "<", ">" or "&".
std::string traceJson(const Trace& trace, Language language,
                      WordsIn wordsIn = WordsIn::asked);

// A JSON string holding `text`, with the same safety, and valid UTF-8
// whatever `text` holds: a byte that is not UTF-8 becomes the text \xHH.
std::string jsonString(const std::string& text);

}  // namespace walkthrough

#endif  // COUNTING_SORT_WALKTHROUGH_PAGE_TRACE_JSON_H_
