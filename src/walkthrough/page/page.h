#ifndef COUNTING_SORT_WALKTHROUGH_PAGE_PAGE_H_
#define COUNTING_SORT_WALKTHROUGH_PAGE_PAGE_H_

#include <iosfwd>

#include "walkthrough/trace/trace.h"
#include "walkthrough/words/language.h"

namespace walkthrough {

// Writes the walkthrough's page opened on `trace`: one self-contained HTML
// file, its style, script and WebAssembly module inline, with the trace as
// JSON, its words in every language and `language` the page's own; it loads
// nothing from anywhere. Its script replays the trace, and traces keys typed
// into it with the module, the walkthrough's own C++.
void writeTracePage(const Trace& trace, std::ostream& out, Language language);
// The same page opened on a radix run.
void writeRadixPage(const RadixTrace& radix, std::ostream& out,
                    Language language);

}  // namespace walkthrough

#endif  // COUNTING_SORT_WALKTHROUGH_PAGE_PAGE_H_
