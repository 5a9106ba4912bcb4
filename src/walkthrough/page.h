#ifndef COUNTING_SORT_WALKTHROUGH_PAGE_H_
#define COUNTING_SORT_WALKTHROUGH_PAGE_H_

#include <iosfwd>

#include "walkthrough/trace.h"

// Writes one self-contained HTML page that replays `trace` step by step in a
// browser: its style, its script and the trace (as JSON) are all inline, and
// it loads nothing from anywhere. The page's script only replays the trace.
void writeTracePage(const Trace& trace, std::ostream& out);

#endif  // COUNTING_SORT_WALKTHROUGH_PAGE_H_
