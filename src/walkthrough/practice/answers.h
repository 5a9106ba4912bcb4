#ifndef COUNTING_SORT_WALKTHROUGH_PRACTICE_ANSWERS_H_
#define COUNTING_SORT_WALKTHROUGH_PRACTICE_ANSWERS_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace walkthrough {

// A practice answer as the learner typed it: a whole number, with spaces,
// tabs or line ends around it and an optional + or - right before its ASCII
// digits. Nothing when it is not one. A whole number too large for the
// type is read as its largest (or smallest) value, which answers no
// question: it is wrong, not unreadable. O(length).
std::optional<std::int64_t> readAnswer(const std::string& text);

// Whether a practice answer asks to be shown the step instead (Show me):
// "?", with spaces, tabs or line ends around it. O(length).
bool asksToBeShown(const std::string& text);

// An answer as a verdict echoes it: `text` without the spaces, tabs and
// line ends around it, which readAnswer passes over. O(length).
std::string answerAsGiven(const std::string& text);

// What an answer counts as, against a question that expects `expected`: a
// step's (`choices` 0: any whole number answers it) or one about why with
// `choices` choices, answered by a choice's number, 1 to `choices`. Show me
// is neither right nor wrong; a line that answers nothing is asked again.
enum class Verdict { right, wrong, shown, notAnAnswer };
Verdict verdictOf(const std::string& text, std::int64_t expected,
                  std::size_t choices);

}  // namespace walkthrough

#endif  // COUNTING_SORT_WALKTHROUGH_PRACTICE_ANSWERS_H_
