#ifndef COUNTING_SORT_WALKTHROUGH_CONSOLE_TEXT_OUTPUT_H_
#define COUNTING_SORT_WALKTHROUGH_CONSOLE_TEXT_OUTPUT_H_

#include <cstddef>
#include <iosfwd>

#include "walkthrough/platform/terminal.h"
#include "walkthrough/trace/trace.h"
#include "walkthrough/words/language.h"

namespace walkthrough {

// Writes a trace as text for a reader who has not met the algorithm, in
// `language`: each phase explained, then its tables. A table wider than
// `width` columns is split into blocks of columns, each repeating the row
// labels, so that no line is wider than `width` unless a single column and
// its label are; prose is rewrapped only where a line would be too wide.
// Widths count characters, not bytes. With `colour`, the key being placed
// and its counter are marked with terminal escape codes.
void writeTraceText(const Trace& trace, std::ostream& out, bool colour,
                    std::size_t width, Language language);

// Writes a radix run as writeTraceText writes a trace: the keys, then each
// pass with its digit of every key, its tables and the keys as it left
// them, then how the run ended.
void writeRadixText(const RadixTrace& radix, std::ostream& out, bool colour,
                    std::size_t width, Language language);

// Practice on a trace, as text: before each count, prefix sum and placement,
// asks on `out` what it will do and reads the answer, a whole number as
// readAnswer reads it, as a line of `in`; a line that is not one, or longer
// than any answer needs, is asked again, and "?" (asksToBeShown) shows the
// step unscored. Then says "Right." or that the answer, echoed as given, is
// wrong, and what was right and why, and shows the step's line of the
// table. Before the first placement and before copying back it asks the
// questions about why (choiceQuestions), answered by a choice's number, each
// verdict followed by its reason. ✓ and ✗ come before the verdicts where
// `terminal.marks` says they show. At the end of the trace, or of `in`,
// writes the score, in all and for each phase that asked (scoreText), once
// a question has been answered or shown. Returns false, without a score,
// when reading `in` fails. Fitted to `terminal`'s colour and width, in
// `language`.
bool writePracticeText(const Trace& trace, std::istream& in, std::ostream& out,
                       const Terminal& terminal, Language language);
// The same on a radix run, pass after pass, with one score: each pass opens
// with its digits and ends with the keys it left; the question why each
// pass must be stable comes before the second.
bool writePracticeText(const RadixTrace& radix, std::istream& in,
                       std::ostream& out, const Terminal& terminal,
                       Language language);

}  // namespace walkthrough

#endif  // COUNTING_SORT_WALKTHROUGH_CONSOLE_TEXT_OUTPUT_H_
