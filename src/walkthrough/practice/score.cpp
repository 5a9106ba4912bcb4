/*
 * Turns practice tallies into text in the chosen language. totalOf adds the phases' tallies into
 * one, which scoreText words as a single line, while phaseScoreTexts words them phase by phase.
 * Both leave out a tally with nothing asked and share the same ending for shown and skipped
 * counts.
 */
#include "walkthrough/practice/score.h"

#include "walkthrough/words/catalogue.h"

namespace walkthrough {

namespace {

// ", 1 shown, 2 skipped", for the counts that are not 0.
std::string shownAndSkipped(const Tally& tally, Language language) {
  return (tally.shown > 0 ? render(language, Message::shownCount, {tally.shown})
                          : "") +
         (tally.skipped > 0
              ? render(language, Message::skippedCount, {tally.skipped})
              : "");
}

}  // namespace

// A phase other than the first three counts as placement, so a newly added Phase would be scored
// there unless it gets its own case.
ScoredPhase scoredPhaseOf(Phase phase) {
  return phase == Phase::count    ? ScoredPhase::count
         : phase == Phase::sum    ? ScoredPhase::sum
         : phase == Phase::starts ? ScoredPhase::starts
                                  : ScoredPhase::place;
}

Tally totalOf(const Tallies& tallies) {
  Tally total;
  for (const Tally& tally : tallies) {
    total.right += tally.right;
    total.asked += tally.asked;
    total.shown += tally.shown;
    total.skipped += tally.skipped;
  }
  return total;
}

std::string scoreText(const Tally& total, Language language) {
  // `asked` alone decides, so a total with only skipped questions gives no text either.
  if (total.asked == 0) return "";
  return render(language, Message::score, {total.right, total.asked}) +
         shownAndSkipped(total, language);
}

std::vector<std::string> phaseScoreTexts(const Tallies& tallies,
                                         Language language) {
  // Indexed by the same number as `tallies`, so the names must keep the tallies' order; moving one
  // alone would put a name beside another phase's counts.
  static constexpr Message kNames[kScoredPhases] = {
      Message::countingName, Message::sumsName, Message::startsName,
      Message::placementName, Message::whyName};
  std::vector<std::string> texts;
  for (std::size_t phase = 0; phase < kScoredPhases; ++phase) {
    const Tally& tally = tallies[phase];
    if (tally.asked == 0) continue;
    texts.push_back(
        render(language, Message::phaseScore,
               {tally.right, tally.asked, render(language, kNames[phase])}) +
        shownAndSkipped(tally, language));
  }
  return texts;
}

}  // namespace walkthrough
