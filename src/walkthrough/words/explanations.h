#ifndef COUNTING_SORT_WALKTHROUGH_WORDS_EXPLANATIONS_H_
#define COUNTING_SORT_WALKTHROUGH_WORDS_EXPLANATIONS_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "walkthrough/trace/trace.h"
#include "walkthrough/words/catalogue.h"

namespace walkthrough {

// Where the words are read: beside the text's tables, or on the page, which
// shows rows of boxes and one step at a time.
enum class Medium { text, page };

// The words that explain a trace, stage by stage, each ending in a newline,
// in the language asked for.
// Both renderings take them from here; only what speaks of the text's lines
// and tables, or of the page's boxes, differs between the two.
struct TraceWords {
  std::string seed;  // how the keys were drawn; empty for keys given
  std::string title;
  std::string keys;       // over A
  std::string clearing;   // C set to zeros; the page shows it as a step
  std::string counting;   // phase 1
  std::string sums;       // phase 2
  std::string starts;     // start positions, for forwardStart only; else empty
  std::string placement;  // phase 3
  std::string output;     // over B
  std::string copy;       // over the sorted keys
  std::string forwardWrapUp;  // after them: for a forward run, which is stable
  // Practice, where the learner answers each count, sum, start position (where
  // placement starts from them) and placement.
  std::string practice;  // how it goes
  std::string right;     // the verdict on a right answer
  std::string wrong;     // "Wrong: you said {0}.": the answer as given
  std::string rightMark, wrongMark;  // "✓" and "✗", before a verdict
  std::string shown;         // before what is right and why, after Show me
  std::string shownCount;    // ", {0} shown", after the score when any were
  std::string skippedCount;  // ", {0} skipped", likewise
  std::string notANumber;    // for an answer that is not a whole number
  std::string notAChoice;    // "... 1 to {0}.": for a choice question
  std::string score;         // "{0} of {1} right": right, asked
  std::string phaseScore;    // "{2}: {0} of {1}": right, asked, the phase
  std::string countingName, sumsName, startsName,
      placementName;         // for the score
  std::string whyName;       // the questions about why, likewise
  std::string mistakesMost;  // "Mistakes made most: {0}.", names and counts
  // What the sort will do, a sentence a phase with its steps in n and K (on
  // the page a paragraph each), and what it did: what C holds and the cost.
  std::string overview;
  std::string wrapUp;
  std::string stillShown;  // the page's: the figure shows these keys still
};

// Every field of TraceWords with the name the page reads it by, listed once
// for whatever writes them all.
inline constexpr std::pair<const char*, std::string TraceWords::*>
    kTraceWordFields[] = {
        {"seed", &TraceWords::seed},
        {"title", &TraceWords::title},
        {"keys", &TraceWords::keys},
        {"clearing", &TraceWords::clearing},
        {"counting", &TraceWords::counting},
        {"sums", &TraceWords::sums},
        {"starts", &TraceWords::starts},
        {"placement", &TraceWords::placement},
        {"output", &TraceWords::output},
        {"copy", &TraceWords::copy},
        {"forwardWrapUp", &TraceWords::forwardWrapUp},
        {"practice", &TraceWords::practice},
        {"right", &TraceWords::right},
        {"wrong", &TraceWords::wrong},
        {"rightMark", &TraceWords::rightMark},
        {"wrongMark", &TraceWords::wrongMark},
        {"shown", &TraceWords::shown},
        {"shownCount", &TraceWords::shownCount},
        {"skippedCount", &TraceWords::skippedCount},
        {"notANumber", &TraceWords::notANumber},
        {"notAChoice", &TraceWords::notAChoice},
        {"score", &TraceWords::score},
        {"phaseScore", &TraceWords::phaseScore},
        {"countingName", &TraceWords::countingName},
        {"sumsName", &TraceWords::sumsName},
        {"startsName", &TraceWords::startsName},
        {"placementName", &TraceWords::placementName},
        {"overview", &TraceWords::overview},
        {"wrapUp", &TraceWords::wrapUp},
        {"stillShown", &TraceWords::stillShown},
        {"whyName", &TraceWords::whyName},
        {"mistakesMost", &TraceWords::mistakesMost},
};

TraceWords traceWords(const Trace& trace, Medium medium, Language language);

// Which of equal keys a key is (occurrences()), as the page writes it after
// the key: "₂" for the second; nothing for a key alone (0).
std::string subscript(std::uint32_t occurrence);

// What the page says a step did, in one sentence: step 0 is the keys alone,
// step i the trace's steps[i - 1]. Equal keys carry their subscripts, as the
// page's boxes show them. Requires index <= trace.steps.size(). O(n) for n
// keys.
std::string stepSentence(const Trace& trace, std::size_t index,
                         Language language);

// What practice asks before a step, and the one sentence that says what is
// right and why, for a learner whose answer was wrong.
struct StepQuestion {
  std::string question;  // "A[3] is 0. What does C[0] become?"
  std::string because;   // "C[0] becomes 2: this is the second key of value 0."
};

// The question that trace.steps[index] answers: a count, a sum, a start
// position or a placement; none for clearing and copying. Its words take the
// values from the step and the table before it.
std::optional<StepQuestion> stepQuestion(const Trace& trace, std::size_t index,
                                         Medium medium, Language language);

// A question about why, with choices, asked before trace.steps[before]:
// after the sums what C[v] holds; once a key has been placed after an equal
// key (with no equal keys, before the first copy) which forward placement is
// stable and why placement walks backwards; and once placement is done
// (before the first copy) how much work the sort does and how it grows. The
// numbers in them are the trace's.
struct ChoiceQuestion {
  std::size_t before;
  std::string question;
  std::vector<std::string> choices;  // shown numbered from 1
  std::size_t right;                 // the right choice, from 1
  std::string because;               // "Answer 2, ...: " and why
  std::size_t pass = 0;              // in a radix run, the pass of `before`
};

// The trace's questions about why, in the order they are asked. O(n + K).
std::vector<ChoiceQuestion> choiceQuestions(const Trace& trace,
                                            Language language);

// The name of the digit of `weight` (1, 10 or 100) that a radix pass sorts
// by: "ones", "tens", "hundreds".
std::string digitName(std::uint32_t weight, Language language);

// The words of a radix run that its passes' own (traceWords) do not say,
// each ending in a newline: the seed and the title; before each pass, the digit
// it sorts by; after each, the keys as it left them; and how the run ended:
// sorted, with its work, or where the order was lost. The page leaves out what
// its heading says: which pass, by which digit.
struct RadixWords {
  std::string seed;  // how the keys were drawn; empty for keys given
  std::string title;
  std::vector<std::string> pass;
  std::vector<std::string> after;
  std::string end;
};
RadixWords radixWords(const RadixTrace& radix, Medium medium,
                      Language language);

// What the page says step `index` of the radix run's pass `pass` did, as
// stepSentence says it of the pass, but for the run's start (index 0 of the
// first pass), each pass's clearing, which names the pass, and each pass's
// last copy, which says what the pass left, or at the last how the run
// ended. Requires index <= the pass's steps.
std::string radixStepSentence(const RadixTrace& radix, std::size_t pass,
                              std::size_t index, Language language);

// A radix run's questions about why: the first pass's on the order of its
// keys (not those on the work, which are a counting sort's), then, with a
// second pass, why each pass must be stable, before that pass's first step.
std::vector<ChoiceQuestion> radixChoiceQuestions(const RadixTrace& radix,
                                                 Language language);

// A known wrong version of the routine, by what it gets wrong: a count
// that forgets the counter's earlier value; a prefix sum that takes the
// count alone or adds the counter after it; a placement one below the
// position (0-based) or one above it, at the count of its value alone, at
// the position of the equal key before it (no counting down), or where a
// walk from the first key to the last would put it.
enum class Mistake {
  countFromNothing,
  sumCountAlone,
  sumNextCounter,
  placeZeroBased,
  placeOneAbove,
  placeAtCount,
  placeNoCountDown,
  placeForwardEnd,
};
inline constexpr std::size_t kMistakes = 8;

// A mistake's name in the page's data and the tests' tables:
// "countFromNothing", ...
const char* mistakeKey(Mistake mistake);

// What one known wrong version answers at a step, and the sentence that
// names it, what is right and why ("That is C[2] - 1: ...").
struct StepMistake {
  Mistake mistake;
  std::int64_t answer;
  std::string sentence;
};

// The known wrong versions' answers to trace.steps[index]'s question, each
// other than the right answer and than the ones before it, the likelier
// first where two give one number; none for a step that asks nothing.
std::vector<StepMistake> stepMistakes(const Trace& trace, std::size_t index,
                                      Language language);

// How practice names a mistake in its list of the mistakes made most.
std::string mistakeName(Mistake mistake, Language language);

// The number that answers a step's question: the counter's new value after a
// count, a sum or a start position, the position in B after a placement.
std::int64_t stepAnswer(const TraceStep& step);

}  // namespace walkthrough

#endif  // COUNTING_SORT_WALKTHROUGH_WORDS_EXPLANATIONS_H_
