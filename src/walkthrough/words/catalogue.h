#ifndef COUNTING_SORT_WALKTHROUGH_WORDS_CATALOGUE_H_
#define COUNTING_SORT_WALKTHROUGH_WORDS_CATALOGUE_H_

// Everything the walkthrough says, in every language it speaks: each
// message has a key, and each language a text for every key (a catalogue
// per language, compiled in). render() fills a text with its arguments.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "walkthrough/words/language.h"

namespace walkthrough {

enum class Message {
  // How the trace is explained, stage by stage (see TraceWords).
  seed,
  title,
  keysText,
  keysPage,
  clearing,
  counting,   // "Phase 1, counting: ...": the page leaves out the lead-in
  sums,       // "Phase 2, prefix sums: ..."
  placement,  // "Phase 3, placement, ...: ...", then one of the two notes
  placementTextNote,
  placementPageNote,
  outputText,
  outputPage,
  copyText,
  copyPage,
  practice,
  practiceStarts,
  right,
  notANumber,
  score,       // right, asked: filled by the page too, so plain {N} only
  phaseScore,  // right, asked, the phase's name: likewise
  countingName,
  sumsName,
  startsName,
  placementName,
  // Practice's questions, and what is right and why.
  countQuestion,
  countBecause,
  sumQuestion,
  sumBecause,
  placeQuestion,
  placeBecause,
  equalKeyName,  // "1 (the second 1)"
  // Practice's verdicts and what they count; the page fills them too, so
  // plain {N} only.
  rightMark,     // "✓", before "Right." where it can be shown
  wrongMark,     // "✗", likewise before a wrong answer's verdict
  wrongAnswer,   // "Wrong: you said {0}.", the answer as given
  shownAnswer,   // before what is right and why, after Show me
  shownCount,    // ", {0} shown": after the score, when any were
  skippedCount,  // ", {0} skipped": likewise, on the page
  // Placement from the first key to the last (--forward), what it breaks.
  placementForward,  // in place of placement, lead-in and all
  placementForwardTextNote,
  placementForwardPageNote,
  orderLost,      // after a placement's sentence, where equal keys swap
  forwardWrapUp,  // at the end: how the stable run differs
  // Placement from the first key to the last with start positions
  // (--forward=start): the step that makes them, and what it keeps.
  starts,  // "Start positions: ...": the page leaves out the lead-in
  startsLabel,
  placementForwardStart,  // in place of placement, lead-in and all
  stepStartsFirst,        // C[0] becomes 1
  stepStartsAt,
  stepStartsNone,  // for a value that no key has
  stepPlaceUp,
  placeStartBecause,
  forwardStartWrapUp,
  overviewStarts,
  overviewPlaceForward,
  wrapUpCountsStarts,
  // Which forward placement keeps equal keys in order: a question about
  // why, its choices and reason.
  whyForwardQuestion,
  whyForwardEnd,
  whyForwardStart,  // right
  whyForwardAny,
  whyForwardNone,
  whyForwardBecause,
  forwardTakes,
  // Practice's questions about why, with choices, asked a few a run: each
  // question, its choices in the order shown (the right one named by
  // explanations.cpp), and why the right one is right.
  whySumsQuestion,
  whySumsEqual,
  whySumsAtMost,  // right
  whySumsLess,
  whySumsIndex,
  whySumsBecause,
  whyBackwardQuestion,
  whyBackwardFaster,
  whyBackwardLargest,
  whyBackwardStable,  // right
  whyBackwardEmpty,
  whyBackwardBecause,
  whyWorkQuestion,  // the counters and keys written
  whyWorkLinear,    // right: the trace's formula and its value
  whyWorkProduct,
  whyWorkSquare,
  whyWorkSum,
  whyWorkBecause,
  whyWorkStartsPart,  // ", K start positions": in the reason, with them
  whyGrowthQuestion,  // how that work grows
  whyGrowthSum,       // right
  whyGrowthProduct,
  whyGrowthSquare,
  whyGrowthLog,
  whyGrowthBecause,
  // What a known wrong version answers, named, with what is right and why
  // (see Mistake, in its order), each name as the list of the mistakes made
  // most says it (likewise), and that list's lead.
  mistakeCountFromNothing,
  mistakeSumCountAlone,
  mistakeSumNextCounter,
  mistakePlaceZeroBased,
  mistakePlaceOneAbove,
  mistakePlaceAtCount,
  mistakePlaceNoCountDown,
  mistakePlaceForwardEnd,
  nameCountFromNothing,
  nameSumCountAlone,
  nameSumNextCounter,
  namePlaceZeroBased,
  namePlaceOneAbove,
  namePlaceAtCount,
  namePlaceNoCountDown,
  namePlaceForwardEnd,
  mistakesMost,
  choiceAnswer,  // "Answer {0}: {1}." before the reason
  notAChoice,    // "Answer with the number of a choice, 1 to {0}."
  choicePrompt,  // "Your choice, 1 to {0}?": the console's
  whyName,       // the questions about why, in the score
  // Ordinals: of a key ("the second key"), of a value that several keys
  // share ("the second 1"), and past the tenth as a number ("11th"). The
  // first ten of each in order, one after the other.
  keyOrdinal1,
  keyOrdinal2,
  keyOrdinal3,
  keyOrdinal4,
  keyOrdinal5,
  keyOrdinal6,
  keyOrdinal7,
  keyOrdinal8,
  keyOrdinal9,
  keyOrdinal10,
  valueOrdinal1,
  valueOrdinal2,
  valueOrdinal3,
  valueOrdinal4,
  valueOrdinal5,
  valueOrdinal6,
  valueOrdinal7,
  valueOrdinal8,
  valueOrdinal9,
  valueOrdinal10,
  ordinalNumber,
  // The text's table labels.
  positionJLabel,
  keyLabel,
  valueLabel,
  countLabel,
  sumLabel,
  positionPLabel,
  placedLabel,
  fromLabel,
  sortedLabel,
  counterLabel,
  placedKey,    // a placement row's "key 2"
  placedWhere,  // and its " -> B[4]"
  // What one step did, in one sentence, as the page shows it beside the
  // figure: the keys alone, then each step of the trace.
  stepStart,
  stepClearOne,  // K = 1
  stepClearAll,
  stepCount,
  stepSumNone,  // no key is v or less
  stepSum,
  stepPlace,
  stepCopy,
  stepCopyLast,  // the last copy: the keys are sorted
  // Problems with the input, and what the program says around them.
  unknownOption,
  optionTwice,
  seedWithKeys,
  optionNeedsValue,
  htmlNeedsFile,
  seedTakes,
  langTakes,
  tooManyKeys,
  keyTooLarge,
  keyNotInteger,
  rangeTakes,
  // A key that no K takes, or not the K given, said with how to mend it;
  // what the figure shows after keys are refused; and what a run will do
  // and what it did, in steps counted in n and K (see TraceWords).
  keyNegative,
  keyAboveK,      // the page's field K
  keyAboveRange,  // the command line's --range
  keyAboveLargest,
  stillShownKeys,   // the keys named, when few
  stillShownCount,  // else their count
  overviewLead,
  overviewCount,
  overviewSums,
  overviewSumsNone,  // K = 1
  overviewPlace,
  overviewCopy,
  pageStepsPart,  // the page's: " (on this page, steps 2 to 31)"
  wrapUpCounts,
  wrapUpCost,
  wrapUpStartsPart,  // "K = 6 start positions, ": in the cost, with them
  // The work beside the n log2 n comparisons of a comparison sort: more
  // work with K large beside n (when not to use it), more for so few keys,
  // or less.
  wrapUpCompareLargeK,
  wrapUpCompareFewKeys,
  wrapUpCompareFewer,
  typeAKey,
  oneK,
  practiceNotInPage,
  rangeTooSmall,
  cannotWrite,
  notRegularFile,  // why a page is not written over a device or a folder
  cannotWriteOutput,
  cannotReadAnswers,
  seeHelp,
  usage,
  // The page's own words: its labels, buttons, hints and headings (see
  // pageWords), "{N}" filled by the page.
  pageTitle,
  pageLanguage,
  pageKeysLabel,
  pageRangeLabel,
  pageSortKeys,
  pageRandomKeys,
  pageSteps,
  pageRestart,
  pageRestartLabel,
  pagePrevious,
  pagePreviousLabel,
  pagePlay,
  pagePlayLabel,
  pagePause,
  pagePauseLabel,
  pagePractice,
  pagePlacement,  // the choice of three, and each of them
  pagePlaceBackward,
  pagePlaceForwardEnd,
  pagePlaceForwardStart,
  pageCodeStartsLoop,
  pagePhasesStarts,
  pageBarStarts,
  pageNotToUse,
  pageCodeUpJ,
  pageNext,
  pageNextLabel,
  pageSpeed,
  pageSlow,
  pageNormal,
  pageFast,
  pageFastest,
  pageGoToStep,
  pageKeysHelp,
  pageTapHelp,
  pageChangeKeys,
  pagePresent,
  pageWhy,
  pageMenu,
  pageStartKeys,
  pageStartTap,
  pageAnswer,
  pageShowMe,
  pageAgain,
  pageNewRandomKeys,
  pageAgainMissed,
  pageArrays,
  pageNameA,
  pageNameC,
  pageNameB,
  pageVariables,
  pageCode,
  pageCodeClear,
  pageCodeUpI,
  pageCodeUpV,
  pageCodeDownJ,
  pageLegend,
  pageLegendSrc,
  pageLegendCtr,
  pageLegendDst,
  pageLegendEqual,
  pageLegendOrigin,
  pageLegendUnused,
  pageLegendOld,
  pagePhasesKeys,
  pagePhasesClear,
  pagePhasesCopy,
  pageBarSum,
  pageBarCopy,
  pagePhaseFrom,
  pageCounter,
  pageEmpty,
  pageOld,
  pageUnused,
  pageCannotTrace,
  pageFailed,
  // What the page says before its trace is read; its script holds a copy.
  pageWithoutModule,
  pageNoWebAssembly,
  pageWouldNotRun,
  pageModuleFailed,
  pageNothing,
  pagePhaseNumbered,  // "Phase {0}: {1}": a phase's heading, from its name
  // A radix run: its title, each pass's digit and what it left, how it
  // ended, its sentences on the page, the words of a radix pass's steps,
  // and the question why each pass must be stable.
  radixTitle,
  radixPass,
  radixAfterPass,
  radixSorted,
  radixNotSorted,  // then radixLost: where the order was lost
  radixLost,
  radixDigitOnes,  // the digit of weight 1, 10, 100, in that order
  radixDigitTens,
  radixDigitHundreds,
  radixStepStart,
  radixStepPass,
  radixStepCopyPass,
  stepCountDigit,
  countBecauseDigit,
  placeBecauseDigit,
  placeStartBecauseDigit,
  orderLostDigit,
  radixKeepFirst,  // after radixPass: the first pass, and the others
  radixKeepLater,
  radixCopyPage,
  stepSumDigit,
  stepSumNoneDigit,
  radixStepCopyPassMany,  // radixStepCopyPass without the keys, for many
  pageBarOnes,            // the step bar's mark of each pass
  pageBarTens,
  pageBarHundreds,
  pageLegendDigit,
  whySumsBecauseDigit,
  radixKeepReversed,  // radixKeep* for a pass placed forwards from ends
  stepPlaceDigit,     // stepPlace in a radix pass, which counts {5}
  radixCountsDown,
  radixCountsUp,
  whyRadixQuestion,
  whyRadixKeeps,
  whyRadixFaster,
  whyRadixWhole,
  whyRadixLast,
  whyRadixBecause,
  radixDigitLabel,  // the row of each key's digit in a pass
  pageRadix,        // the page's switch
  pagePass,         // "Pass {0} of {1}: the {2} digit", over the figure
  pressEnter,       // the last key
};

constexpr std::size_t kMessageCount =
    static_cast<std::size_t>(Message::pressEnter) + 1;

// The text of `key` in `language`, as written in its catalogue, with its
// placeholders. Never null, for every key and language (the compiler checks
// that each catalogue's switch names every key).
const char* messageText(Language language, Message key);

// What a language's catalogue file (catalogue_CODE.cpp) gives: its code, a
// text for every key, how its plural and ordinal forms are chosen, and the
// number Windows gives it (the primary language of a LANGID).
struct LanguageRules {
  const char* code;  // as --lang, a locale and the page's links name it
  const char* (*text)(Message key);
  std::size_t pluralForms;
  std::size_t (*pluralForm)(std::int64_t n);
  std::size_t ordinalForms;
  std::size_t (*ordinalForm)(std::int64_t n);
  unsigned windowsLanguage;
};

// The rules of each language, each defined in its catalogue file, and the
// language's own: where every language is registered.
extern const LanguageRules kEnglish;
extern const LanguageRules kCzech;
const LanguageRules& rulesOf(Language language);

// An argument of a message: a number, which plural forms are chosen by, or
// a text. Implicit, so that arguments are written as they are:
// render(language, key, {n, "B[2]"}).
class MessageArg {
 public:
  template <typename T, std::enable_if_t<std::is_integral_v<T>, int> = 0>
  MessageArg(T number)
      : text_(std::to_string(number)),
        number_(static_cast<std::int64_t>(number)) {}
  MessageArg(std::string text) : text_(std::move(text)) {}
  MessageArg(const char* text) : text_(text) {}

  const std::string& text() const { return text_; }
  const std::optional<std::int64_t>& number() const { return number_; }

 private:
  std::string text_;
  std::optional<std::int64_t> number_;
};

// How many plural forms a "{N:...}" placeholder lists in `language`
// (English one|other: 2; Czech one|few|many: 3), and which of them fits
// `n` (English: 1 is one; Czech: 1 is one, 2 to 4 few, 0 and 5 up many).
std::size_t pluralForms(Language language);
std::size_t pluralForm(Language language, std::int64_t n);

// The same for ordinals, "{N#...}": English one|two|few|other, chosen as
// 1st, 2nd, 3rd and 4th (11th, 12th, 13th); Czech writes "11." and has one
// form.
std::size_t ordinalForms(Language language);
std::size_t ordinalForm(Language language, std::int64_t n);

// The message `key` in `language`, its placeholders filled from `args`:
//   {N}          argument N
//   {N:a|b|c}    the plural form of argument N's number, in the order
//                pluralForms names them
//   {N#a|b|c|d}  the ordinal form of argument N's number, likewise
// An argument that is not a number takes the last form. Any other braces
// are text. O(length of the text).
std::string render(Language language, Message key,
                   const std::vector<MessageArg>& args);
// The same for a text written as a catalogue writes it.
std::string renderText(Language language, const std::string& text,
                       const std::vector<MessageArg>& args);
std::string render(Language language, Message key,
                   std::initializer_list<MessageArg> args = {});

}  // namespace walkthrough

#endif  // COUNTING_SORT_WALKTHROUGH_WORDS_CATALOGUE_H_
