#ifndef COUNTING_SORT_WALKTHROUGH_WORDS_H_
#define COUNTING_SORT_WALKTHROUGH_WORDS_H_

#include <string>

#include "walkthrough/trace.h"

// Where the words are read: beside the text's tables, or on the page, which
// shows rows of boxes and one step at a time.
enum class Medium { text, page };

// The words that explain a trace, stage by stage, each ending in a newline.
// Both renderings take them from here; only what speaks of the text's lines
// and tables, or of the page's boxes, differs between the two.
struct TraceWords {
  std::string seed;  // how the keys were drawn; empty for keys given
  std::string title;
  std::string keys;       // over A
  std::string clearing;   // C set to zeros; the page shows it as a step
  std::string counting;   // phase 1
  std::string sums;       // phase 2
  std::string placement;  // phase 3
  std::string output;     // over B
  std::string copy;       // over the sorted keys
};

TraceWords traceWords(const Trace& trace, Medium medium);

#endif  // COUNTING_SORT_WALKTHROUGH_WORDS_H_
