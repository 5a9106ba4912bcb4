/*
 * Builds the list of names and texts that the page takes its wording from, for one language. Most
 * entries pair a page name with a catalogue message through a constant table; the rest are made
 * from the names of the three phases that the score uses too, so that a phase is called the same
 * in both places. The table's entries come first, in its order, and the made ones follow.
 */
#include "walkthrough/words/page_words.h"

#include <cstddef>

#include "walkthrough/words/catalogue.h"

namespace walkthrough {

namespace {

// The words that the catalogue holds as they stand, by the page's names.
constexpr std::pair<const char*, Message> kPageMessages[] = {
    {"title", Message::pageTitle},
    {"language", Message::pageLanguage},
    {"keysLabel", Message::pageKeysLabel},
    {"rangeLabel", Message::pageRangeLabel},
    {"sortKeys", Message::pageSortKeys},
    {"randomKeys", Message::pageRandomKeys},
    {"steps", Message::pageSteps},
    {"restart", Message::pageRestart},
    {"restartLabel", Message::pageRestartLabel},
    {"previous", Message::pagePrevious},
    {"previousLabel", Message::pagePreviousLabel},
    {"play", Message::pagePlay},
    {"playLabel", Message::pagePlayLabel},
    {"pause", Message::pagePause},
    {"pauseLabel", Message::pagePauseLabel},
    {"practice", Message::pagePractice},
    {"placement", Message::pagePlacement},
    {"placeBackward", Message::pagePlaceBackward},
    {"placeForwardEnd", Message::pagePlaceForwardEnd},
    {"placeForwardStart", Message::pagePlaceForwardStart},
    {"codeStartsLoop", Message::pageCodeStartsLoop},
    {"phases.starts", Message::pagePhasesStarts},
    {"bar.starts", Message::pageBarStarts},
    {"notToUse", Message::pageNotToUse},
    {"codeUpJ", Message::pageCodeUpJ},
    {"next", Message::pageNext},
    {"nextLabel", Message::pageNextLabel},
    {"speed", Message::pageSpeed},
    {"slow", Message::pageSlow},
    {"normal", Message::pageNormal},
    {"fast", Message::pageFast},
    {"fastest", Message::pageFastest},
    {"goToStep", Message::pageGoToStep},
    {"keysHelp", Message::pageKeysHelp},
    {"tapHelp", Message::pageTapHelp},
    {"changeKeys", Message::pageChangeKeys},
    {"present", Message::pagePresent},
    {"why", Message::pageWhy},
    {"menu", Message::pageMenu},
    {"startKeys", Message::pageStartKeys},
    {"startTap", Message::pageStartTap},
    {"answer", Message::pageAnswer},
    {"showMe", Message::pageShowMe},
    {"again", Message::pageAgain},
    {"newRandomKeys", Message::pageNewRandomKeys},
    {"againMissed", Message::pageAgainMissed},
    {"arrays", Message::pageArrays},
    {"nameA", Message::pageNameA},
    {"nameC", Message::pageNameC},
    {"nameB", Message::pageNameB},
    {"variables", Message::pageVariables},
    {"code", Message::pageCode},
    {"codeClear", Message::pageCodeClear},
    {"codeUpI", Message::pageCodeUpI},
    {"codeUpV", Message::pageCodeUpV},
    {"codeDownJ", Message::pageCodeDownJ},
    {"legend", Message::pageLegend},
    {"legendSrc", Message::pageLegendSrc},
    {"legendCtr", Message::pageLegendCtr},
    {"legendDst", Message::pageLegendDst},
    {"legendEqual", Message::pageLegendEqual},
    {"legendOrigin", Message::pageLegendOrigin},
    {"legendUnused", Message::pageLegendUnused},
    {"legendOld", Message::pageLegendOld},
    {"phases.keys", Message::pagePhasesKeys},
    {"phases.clear", Message::pagePhasesClear},
    {"phases.copy", Message::pagePhasesCopy},
    {"bar.sum", Message::pageBarSum},
    {"bar.copy", Message::pageBarCopy},
    {"phaseFrom", Message::pagePhaseFrom},
    {"counter", Message::pageCounter},
    {"empty", Message::pageEmpty},
    {"old", Message::pageOld},
    {"unused", Message::pageUnused},
    {"cannotTrace", Message::pageCannotTrace},
    {"failed", Message::pageFailed},
    {"withoutModule", Message::pageWithoutModule},
    {"noWebAssembly", Message::pageNoWebAssembly},
    {"wouldNotRun", Message::pageWouldNotRun},
    {"moduleFailed", Message::pageModuleFailed},
    {"nothing", Message::pageNothing},
    {"radix", Message::pageRadix},
    {"pass", Message::pagePass},
    {"digits.1", Message::radixDigitOnes},
    {"digits.10", Message::radixDigitTens},
    {"digits.100", Message::radixDigitHundreds},
    {"bar.1", Message::pageBarOnes},
    {"bar.10", Message::pageBarTens},
    {"bar.100", Message::pageBarHundreds},
    {"legendDigit", Message::pageLegendDigit},
};

}  // namespace

std::vector<std::pair<std::string, std::string>> pageWords(Language language) {
  std::vector<std::pair<std::string, std::string>> words;
  for (const auto& [name, message] : kPageMessages) {
    // The text goes in unrendered, so its placeholders survive for the page. A dotted name such as
    // "phases.copy" stays one flat string here. Entries are appended without a search for an
    // earlier one, so a name must occur once across the table and the list added below.
    words.emplace_back(name, messageText(language, message));
  }
  // A phase's heading and its name on the step bar are its name in the
  // score, but where the bar has a shorter one.
  const std::string counting = messageText(language, Message::countingName);
  // Used for the heading alone: "bar.sum" has its own message in the table, while the counting and
  // placement names serve both the heading and the step bar.
  const std::string sums = messageText(language, Message::sumsName);
  const std::string placement = messageText(language, Message::placementName);
  // Unlike the table's texts, a heading is filled in here, with the number as its first value and
  // the name as its second. The pattern comes from the catalogue, so a language can arrange the
  // two its own way.
  const auto numbered = [language](int number, const std::string& name) {
    return render(language, Message::pagePhaseNumbered, {number, name});
  };
  // Counting, sums and placement carry the fixed numbers 1, 2 and 3, the same phase numbers that
  // TraceWords gives them. The stages outside this numbering, "phases.keys", "phases.clear",
  // "phases.starts" and "phases.copy", take their headings from the table instead, so adding a
  // numbered phase means a change here as well.
  words.insert(words.end(), {{"phases.count", numbered(1, counting)},
                             {"phases.sum", numbered(2, sums)},
                             {"phases.place", numbered(3, placement)},
                             {"bar.count", counting},
                             {"bar.place", placement}});
  return words;
}

}  // namespace walkthrough
