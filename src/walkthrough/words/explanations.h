#ifndef COUNTING_SORT_WALKTHROUGH_WORDS_EXPLANATIONS_H_
#define COUNTING_SORT_WALKTHROUGH_WORDS_EXPLANATIONS_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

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
  std::string placement;  // phase 3
  std::string output;     // over B
  std::string copy;       // over the sorted keys
  // Practice, where the learner answers each count, sum and placement.
  std::string practice;    // how it goes
  std::string right;       // the verdict on a right answer
  std::string notANumber;  // for an answer that is not a whole number
  std::string score;       // "{right} of {asked} right"
  std::string phaseScore;  // "{phase}: {right} of {asked}"
  std::string countingName, sumsName, placementName;  // for the score
};

TraceWords traceWords(const Trace& trace, Medium medium, Language language);

// What practice asks before a step, and the one sentence that says what is
// right and why, for a learner whose answer was wrong.
struct StepQuestion {
  std::string question;  // "A[3] is 0. What does C[0] become?"
  std::string because;   // "C[0] becomes 2: this is the second key of value 0."
};

// The question that trace.steps[index] answers: a count, a sum or a
// placement; none for clearing and copying. Its words take the values from
// the step and the table before it.
std::optional<StepQuestion> stepQuestion(const Trace& trace, std::size_t index,
                                         Medium medium, Language language);

// The number that answers a step's question: the counter's new value after a
// count or a sum, the position in B after a placement.
std::int64_t stepAnswer(const TraceStep& step);

// `pattern` with "{right}", "{asked}" and "{phase}" replaced.
std::string scoreText(const std::string& pattern, std::size_t right,
                      std::size_t asked, const std::string& phase = "");

}  // namespace walkthrough

#endif  // COUNTING_SORT_WALKTHROUGH_WORDS_EXPLANATIONS_H_
