#ifndef COUNTING_SORT_WALKTHROUGH_PRACTICE_SCORE_H_
#define COUNTING_SORT_WALKTHROUGH_PRACTICE_SCORE_H_

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "walkthrough/trace/trace.h"
#include "walkthrough/words/language.h"

namespace walkthrough {

// What practice counts of a phase's questions, or of all: those answered
// right, and of those asked or passed, how many were shown (Show me) and
// how many skipped (passed by a jump on the page).
struct Tally {
  std::size_t right = 0, asked = 0, shown = 0, skipped = 0;
};

// The phases that practice scores, in the order the score names them: the
// steps of counting, prefix sums, start positions (placed forwards from
// them) and placement, then the questions about why.
enum class ScoredPhase { count, sum, starts, place, why };
constexpr std::size_t kScoredPhases = 5;
using Tallies = std::array<Tally, kScoredPhases>;

// Where a step's question is scored. Requires a phase that asks (count,
// sum, starts or place).
ScoredPhase scoredPhaseOf(Phase phase);

// The tallies added up.
Tally totalOf(const Tallies& tallies);

// The score as practice says it, console and page alike: nothing ("")
// until a question has been answered, shown or passed; then right of
// asked, with how many were shown and skipped where any were.
std::string scoreText(const Tally& total, Language language);

// A text for each phase that had a question, in order: "counting: 2 of 3,
// 1 shown". A phase that asked nothing is not named.
std::vector<std::string> phaseScoreTexts(const Tallies& tallies,
                                         Language language);

}  // namespace walkthrough

#endif  // COUNTING_SORT_WALKTHROUGH_PRACTICE_SCORE_H_
