#include "walkthrough/words/explanations.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace walkthrough {

namespace {

// The steps and the work (counters and keys written) of a run, in n and K:
// clearing is one step that writes K counters, a placement writes a counter
// and a key, and start positions, where there are any, are K steps more.
const char* stepsFormula(Placement placement) {
  return placement == Placement::forwardStart ? "3n + 2K" : "3n + K";
}
const char* workFormula(Placement placement) {
  return placement == Placement::forwardStart ? "4n + 3K - 1" : "4n + 2K - 1";
}
// What a forward run says at its end of the order equal keys came out in.
Message forwardWrapUpOf(Placement placement) {
  return placement == Placement::forwardEnd ? Message::forwardWrapUp
                                            : Message::forwardStartWrapUp;
}

std::uint64_t workOf(const Trace& trace) {
  const std::uint64_t n = trace.keys.size(), k = trace.range;
  return 4 * n + 2 * k - 1 +
         (trace.placement == Placement::forwardStart ? k : 0);
}

// A phase's text without its lead-in ("Phase 1, counting: "), which the
// page shows as the phase's heading, starting with a capital. Every
// catalogue goes on after the lead-in with an ASCII letter.
std::string withoutLeadIn(const std::string& phase) {
  std::string text = phase;
  const std::size_t colon = text.find(": ");
  if (colon == std::string::npos) return text;
  text.erase(0, colon + 2);
  if (text[0] >= 'a' && text[0] <= 'z')
    text[0] = static_cast<char>(text[0] - 'a' + 'A');
  return text;
}

// The ordinal of `n` in words up to the tenth, then as a number: "second"
// for a key, "the second 1" for one of the keys of a value, "11th".
std::string ordinal(Language language, std::uint32_t n, bool ofKey) {
  if (n >= 1 && n <= 10) {
    const auto first = ofKey ? Message::keyOrdinal1 : Message::valueOrdinal1;
    return render(language, static_cast<Message>(static_cast<int>(first) +
                                                 static_cast<int>(n) - 1));
  }
  return render(language, Message::ordinalNumber, {n});
}

// A key as a question names it: its value, and which of the equal keys it
// is when there are several: "2\u2082" on the page, "2 (the second 2)" in
// the text.
std::string keyName(std::int32_t key, std::uint32_t occurrence, Medium medium,
                    Language language) {
  std::string name = std::to_string(key);
  if (occurrence == 0) return name;
  if (medium == Medium::text) {
    return render(language, Message::equalKeyName,
                  {name, ordinal(language, occurrence, false)});
  }
  return name + subscript(occurrence);
}

std::string cell(const char* array, std::uint64_t index) {
  return std::string(array) + "[" + std::to_string(index) + "]";
}

// The keys as a line names them, and the most keys a line names: more
// are counted instead.
std::string keysText(const std::vector<std::int32_t>& keys) {
  std::string text;
  for (const std::int32_t key : keys) {
    text += (text.empty() ? "" : " ") + std::to_string(key);
  }
  return text;
}
constexpr std::size_t kNamed = 12;

// The cells of A that n keys fill, as a sentence names them: "0..7".
std::string keyCells(std::size_t n) {
  return n == 1 ? "0" : "0.." + std::to_string(n - 1);
}

// A question about why, asked before step `before`, its reason led by the
// right choice: "Answer 2, ...: " and why.
ChoiceQuestion choiceQuestion(Language language, std::size_t before,
                              std::string question,
                              std::vector<std::string> choices,
                              std::size_t right, const std::string& reason,
                              std::size_t pass = 0) {
  const std::string because =
      render(language, Message::choiceAnswer, {right, choices[right - 1]}) +
      " " + reason;
  return ChoiceQuestion{
      before, std::move(question), std::move(choices), right, because, pass};
}

}  // namespace

std::string subscript(std::uint32_t occurrence) {
  if (occurrence == 0) return "";
  std::string digits;
  // The subscript digits, U+2080 to U+2089, in UTF-8.
  for (const char digit : std::to_string(occurrence)) {
    digits += "\xe2\x82";
    digits += static_cast<char>(0x80 + (digit - '0'));
  }
  return digits;
}

TraceWords traceWords(const Trace& trace, Medium medium, Language language) {
  const bool text = medium == Medium::text;
  const auto say = [language](Message key,
                              std::initializer_list<MessageArg> args = {}) {
    return render(language, key, args);
  };
  const std::size_t n = trace.keys.size();
  TraceWords words;
  if (trace.seed) words.seed = say(Message::seed, {*trace.seed});
  words.title = say(Message::title, {n, trace.range - 1, trace.range});
  words.keys = say(text ? Message::keysText : Message::keysPage, {n - 1});
  words.clearing = say(Message::clearing);
  words.counting = say(Message::counting);
  words.sums = say(Message::sums);
  const Placement placement = trace.placement;
  const bool reversed = placement == Placement::forwardEnd;
  if (placement == Placement::forwardStart) words.starts = say(Message::starts);
  words.placement = say(
      placement == Placement::backward ? Message::placement
      : reversed
          ? Message::placementForward
          : Message::placementForwardStart);  // A radix pass counts and places
                                              // each key by its digit: d(A[j]).
  if (trace.weight != 0) {
    for (std::string* phase : {&words.counting, &words.placement}) {
      for (const char index : {'i', 'j'}) {
        const std::string of = std::string("C[A[") + index + "]]";
        const std::string by = std::string("C[d(A[") + index + "])]";
        for (std::size_t at = phase->find(of); at != std::string::npos;
             at = phase->find(of, at + by.size())) {
          phase->replace(at, of.size(), by);
        }
      }
    }
  }
  if (!text) {
    words.counting = withoutLeadIn(words.counting);
    words.sums = withoutLeadIn(words.sums);
    words.placement = withoutLeadIn(words.placement);
    if (!words.starts.empty()) words.starts = withoutLeadIn(words.starts);
  }
  // "From j" ascends among equal keys where they keep their order.
  words.placement += say(reversed ? text ? Message::placementForwardTextNote
                                         : Message::placementForwardPageNote
                         : text   ? Message::placementTextNote
                                  : Message::placementPageNote);
  words.output = say(text ? Message::outputText : Message::outputPage, {n});
  words.copy = say(text ? Message::copyText : Message::copyPage, {n});
  if (walksForward(placement)) {
    words.forwardWrapUp = say(forwardWrapUpOf(placement)) + "\n";
  }
  words.practice =
      say(trace.placement == Placement::forwardStart ? Message::practiceStarts
                                                     : Message::practice);
  words.right = say(Message::right);
  words.wrong = say(Message::wrongAnswer);
  words.rightMark = say(Message::rightMark);
  words.wrongMark = say(Message::wrongMark);
  words.shown = say(Message::shownAnswer);
  words.shownCount = say(Message::shownCount);
  words.skippedCount = say(Message::skippedCount);
  words.notANumber = say(Message::notANumber);
  words.notAChoice = say(Message::notAChoice);
  words.score = say(Message::score);
  words.phaseScore = say(Message::phaseScore);
  words.countingName = say(Message::countingName);
  words.sumsName = say(Message::sumsName);
  words.startsName = say(Message::startsName);
  words.placementName = say(Message::placementName);

  // The steps as the trace took them: one clearing, n counts, K - 1 sums,
  // with start positions K more, n placements and n copies: 3n + K in all,
  // or 3n + 2K. The page shows the keys alone as its step 1 before them.
  const std::size_t steps = trace.steps.size();
  const std::uint32_t k = trace.range;
  const bool starts = placement == Placement::forwardStart;
  const std::string paragraph = text ? "" : "\n";
  const std::string pageSteps =
      text ? "" : say(Message::pageStepsPart, {steps + 1});
  words.overview =
      say(Message::overviewLead, {steps, stepsFormula(placement), pageSteps}) +
      paragraph + say(Message::overviewCount, {n}) + paragraph +
      (k == 1 ? say(Message::overviewSumsNone)
              : say(Message::overviewSums, {k - 1})) +
      paragraph +
      (starts ? say(Message::overviewStarts, {k}) + paragraph : "") +
      say(walksForward(placement) ? Message::overviewPlaceForward
                                  : Message::overviewPlace,
          {n}) +
      paragraph + say(Message::overviewCopy, {n});
  const std::uint32_t last = trace.steps.back().counts[k - 1];
  // The work beside a comparison sort's for n keys: merge sort's about
  // n log2 n comparisons, rounded, and as many moves.
  const std::uint64_t work = workOf(trace);
  const auto comparisons = static_cast<std::uint64_t>(
      std::llround(static_cast<double>(n) * std::log2(static_cast<double>(n))));
  const std::uint64_t merge = 2 * comparisons;
  words.wrapUp =
      (starts ? say(Message::wrapUpCountsStarts, {k - 1, last, last - 1})
              : say(Message::wrapUpCounts, {k - 1, last})) +
      paragraph +
      say(Message::wrapUpCost,
          {steps, n, k - 1, k, n + 1, stepsFormula(placement), work,
           workFormula(placement),
           starts ? say(Message::wrapUpStartsPart, {k}) : "", pageSteps,
           2 * n}) +
      paragraph +
      say(merge >= work ? Message::wrapUpCompareFewer
          : k > n       ? Message::wrapUpCompareLargeK
                        : Message::wrapUpCompareFewKeys,
          {comparisons, n, work, k, merge});
  // The keys named while a line holds them, else counted.
  words.stillShown =
      say(n <= kNamed ? Message::stillShownKeys : Message::stillShownCount,
          {n, keysText(trace.keys), k});
  words.whyName = say(Message::whyName);
  words.mistakesMost = say(Message::mistakesMost);
  return words;
}

std::optional<StepQuestion> stepQuestion(const Trace& trace, std::size_t index,
                                         Medium medium, Language language) {
  const TraceStep& step = trace.steps[index];
  if (step.phase == Phase::clear || step.phase == Phase::copy) {
    return std::nullopt;
  }
  // A start position: asked as a sum is, told as the step says it.
  if (step.phase == Phase::starts) {
    return StepQuestion{
        render(language, Message::sumQuestion, {cell("C", step.at)}),
        stepSentence(trace, index + 1, language)};
  }
  // The table before the step: the one after the step before it, which
  // exists, since clearing comes first.
  const std::vector<std::uint32_t>& before = trace.steps[index - 1].counts;
  const std::uint32_t key = step.counter;
  switch (step.phase) {
    case Phase::count: {
      const std::string counter = cell("C", key);
      const std::uint32_t count = step.counts[key];
      return StepQuestion{
          render(language, Message::countQuestion,
                 {cell("A", step.at), step.key, counter}),
          trace.weight == 0
              ? render(
                    language, Message::countBecause,
                    {counter, count, ordinal(language, count, true), step.key})
              : render(language, Message::countBecauseDigit,
                       {counter, count, ordinal(language, count, true), key})};
    }
    case Phase::sum: {
      const std::string counter = cell("C", step.at);
      return StepQuestion{
          render(language, Message::sumQuestion, {counter}),
          render(language, Message::sumBecause,
                 {counter, step.counts[step.at], cell("C", step.at - 1),
                  before[step.at - 1], before[step.at], step.at})};
    }
    case Phase::place: {
      const std::string name =
          keyName(step.key, trace.occurrence[step.at], medium, language);
      const bool up = trace.placement == Placement::forwardStart;
      const bool byDigit = trace.weight != 0;
      return StepQuestion{render(language, Message::placeQuestion, {name}),
                          render(language,
                                 up ? byDigit ? Message::placeStartBecauseDigit
                                              : Message::placeStartBecause
                                 : byDigit ? Message::placeBecauseDigit
                                           : Message::placeBecause,
                                 {name, cell("B", step.position),
                                  cell("C", key), before[key], key})};
    }
    default:
      return std::nullopt;
  }
}

std::string stepSentence(const Trace& trace, std::size_t index,
                         Language language) {
  const std::size_t n = trace.keys.size();
  if (index == 0) {
    return render(language, Message::stepStart, {n, keyCells(n), trace.range});
  }
  const TraceStep& step = trace.steps[index - 1];
  const std::vector<std::uint32_t>& occurrence = trace.occurrence;
  const auto name = [&](std::int32_t key, std::uint32_t j) {
    return keyName(key, occurrence[j], Medium::page, language);
  };
  const std::uint32_t key = step.counter;
  switch (step.phase) {
    case Phase::clear:
      return trace.range == 1 ? render(language, Message::stepClearOne, {0})
                              : render(language, Message::stepClearAll,
                                       {trace.range - 1, 0});
    case Phase::count:
      return trace.weight == 0 ? render(language, Message::stepCount,
                                        {step.at, name(step.key, step.at), key,
                                         step.counts[key]})
                               : render(language, Message::stepCountDigit,
                                        {step.at, name(step.key, step.at), key,
                                         step.counts[key],
                                         digitName(trace.weight, language)});
    case Phase::sum: {
      const std::uint32_t sum = step.counts[step.at];
      const bool byDigit = trace.weight != 0;
      return sum == 0
                 ? render(language,
                          byDigit ? Message::stepSumNoneDigit
                                  : Message::stepSumNone,
                          {step.at, step.at - 1})
                 : render(language,
                          byDigit ? Message::stepSumDigit : Message::stepSum,
                          {step.at, step.at - 1, sum});
    }
    case Phase::starts:
      return step.at == 0
                 ? render(language, Message::stepStartsFirst)
                 : render(language,
                          trace.counts[step.at] == 0 ? Message::stepStartsNone
                                                     : Message::stepStartsAt,
                          {step.at, step.at - 1, step.counts[step.at],
                           step.counts[step.at] - 1});
    case Phase::place: {
      const bool up = trace.placement == Placement::forwardStart;
      std::string sentence =
          trace.weight != 0
              ? render(language, Message::stepPlaceDigit,
                       {step.at, name(step.key, step.at), step.position, key,
                        step.counts[key],
                        render(language, up ? Message::radixCountsUp
                                            : Message::radixCountsDown)})
              : render(language, up ? Message::stepPlaceUp : Message::stepPlace,
                       {step.at, name(step.key, step.at), step.position, key,
                        step.counts[key]});
      // Forward from end positions, a key with an equal key before it in A
      // lands before that one, which was placed a step before it: B just
      // above.
      if (trace.placement != Placement::forwardEnd) return sentence;
      if (trace.weight == 0 && occurrence[step.at] > 1) {
        const std::uint32_t above = trace.origins[step.position];
        sentence +=
            " " + render(language, Message::orderLost,
                         {name(step.key, step.at), name(step.key, above)});
      }
      // In a radix pass, any key of the same digit placed before it: B just
      // above, below the end of that digit's positions.
      if (trace.weight != 0 && step.position < trace.sums[key]) {
        const std::uint32_t above = trace.origins[step.position];
        sentence += " " + render(language, Message::orderLostDigit,
                                 {name(step.key, step.at),
                                  name(trace.keys[above], above)});
      }
      return sentence;
    }
    case Phase::copy:
      return render(
                 language,
                 step.at + 1 == n ? Message::stepCopyLast : Message::stepCopy,
                 {step.at, step.position,
                  name(step.key, trace.origins[step.position - 1])}) +
             (step.at + 1 == n && walksForward(trace.placement)
                  ? " " + render(language, forwardWrapUpOf(trace.placement))
                  : "");
  }
  return {};
}

std::vector<ChoiceQuestion> choiceQuestions(const Trace& trace,
                                            Language language) {
  const auto say = [language](Message key,
                              std::initializer_list<MessageArg> args = {}) {
    return render(language, key, args);
  };
  // The first step after the sums: start positions or the first placement.
  std::size_t afterSums = 0, firstPlace = 0, firstCopy = 0;
  for (std::size_t i = trace.steps.size(); i-- > 0;) {
    const Phase phase = trace.steps[i].phase;
    if (phase == Phase::starts || phase == Phase::place) afterSums = i;
    if (phase == Phase::place) firstPlace = i;
    if (phase == Phase::copy) firstCopy = i;
  }
  // The step after the first placement of a key whose equal key is placed
  // already, where the order of equal keys has just been seen; with no equal
  // keys, the first copy.
  std::size_t afterEqual = firstCopy;
  std::vector<bool> placed(trace.range, false);
  for (std::size_t i = firstPlace; i < firstCopy; ++i) {
    const std::uint32_t value = trace.steps[i].counter;
    if (placed[value]) {
      afterEqual = i + 1;
      break;
    }
    placed[value] = true;
  }
  const auto question = [&](std::size_t before, Message asked,
                            std::vector<std::string> choices, std::size_t right,
                            const std::string& reason,
                            std::initializer_list<MessageArg> args = {}) {
    return choiceQuestion(language, before, say(asked, args),
                          std::move(choices), right, reason);
  };
  // The value placed first, whose counter the placements start from.
  const std::uint32_t v = trace.steps[firstPlace].counter;
  const std::uint32_t sum = trace.sums[v];
  const std::uint64_t n = trace.keys.size(), k = trace.range;
  const std::uint64_t work = workOf(trace);
  const bool starts = trace.placement == Placement::forwardStart;
  return {
      question(afterSums, Message::whySumsQuestion,
               {say(Message::whySumsEqual), say(Message::whySumsAtMost),
                say(Message::whySumsLess), say(Message::whySumsIndex)},
               2,
               say(trace.weight == 0 ? Message::whySumsBecause
                                     : Message::whySumsBecauseDigit,
                   {v, sum})),
      question(afterEqual, Message::whyForwardQuestion,
               {say(Message::whyForwardEnd), say(Message::whyForwardStart),
                say(Message::whyForwardAny), say(Message::whyForwardNone)},
               2, say(Message::whyForwardBecause)),
      question(
          afterEqual, Message::whyBackwardQuestion,
          {say(Message::whyBackwardFaster), say(Message::whyBackwardLargest),
           say(Message::whyBackwardStable), say(Message::whyBackwardEmpty)},
          3, say(Message::whyBackwardBecause)),
      question(
          firstCopy, Message::whyWorkQuestion,
          {say(Message::whyWorkLinear, {work, workFormula(trace.placement)}),
           say(Message::whyWorkProduct, {n * k}),
           say(Message::whyWorkSquare, {n * n}),
           say(Message::whyWorkSum, {n + k})},
          1,
          say(Message::whyWorkBecause,
              {n, k - 1, work, k,
               starts ? say(Message::whyWorkStartsPart, {k}) : "",
               workFormula(trace.placement), 2 * n}),
          {n, k}),
      question(firstCopy, Message::whyGrowthQuestion,
               {say(Message::whyGrowthProduct), say(Message::whyGrowthSum),
                say(Message::whyGrowthSquare), say(Message::whyGrowthLog)},
               2, say(Message::whyGrowthBecause)),
  };
}

std::string digitName(std::uint32_t weight, Language language) {
  return render(language, weight >= 100  ? Message::radixDigitHundreds
                          : weight >= 10 ? Message::radixDigitTens
                                         : Message::radixDigitOnes);
}

RadixWords radixWords(const RadixTrace& radix, Medium medium,
                      Language language) {
  const std::size_t passes = radix.passes.size();
  RadixWords words;
  if (radix.seed) words.seed = render(language, Message::seed, {*radix.seed});
  words.title = render(language, Message::radixTitle,
                       {radix.keys.size(), radix.range - 1, passes});
  for (std::size_t p = 0; p < passes; ++p) {
    const Trace& pass = radix.passes[p];
    const std::string digit = digitName(pass.weight, language);
    const std::string said =
        render(language, Message::radixPass, {p + 1, passes, digit}) +
        render(language, radix.placement == Placement::forwardEnd
                             ? Message::radixKeepReversed
                         : p == 0 ? Message::radixKeepFirst
                                  : Message::radixKeepLater);
    // The page names the pass in the heading over its words.
    words.pass.push_back(medium == Medium::page ? withoutLeadIn(said) : said);
    words.after.push_back(render(language, Message::radixAfterPass,
                                 {p + 1, digit, keysText(pass.sorted)}));
  }
  if (radix.lost) {
    const LostOrder& lost = *radix.lost;
    words.end =
        render(language, Message::radixNotSorted, {lost.first, lost.second}) +
        " " +
        render(language, Message::radixLost,
               {lost.first, lost.second, lost.pass + 1,
                digitName(radix.passes[lost.pass].weight, language),
                counterOf(radix.passes[lost.pass], lost.first), lost.pass});
  } else {
    std::uint64_t work = 0;
    for (const Trace& pass : radix.passes) work += workOf(pass);
    words.end = render(language, Message::radixSorted,
                       {passes, keysText(radix.passes.back().sorted), work});
  }
  return words;
}

std::string radixStepSentence(const RadixTrace& radix, std::size_t pass,
                              std::size_t index, Language language) {
  const Trace& trace = radix.passes[pass];
  const std::size_t passes = radix.passes.size();
  const std::size_t n = trace.keys.size();
  const std::string digit = digitName(trace.weight, language);
  if (index == 0 && pass == 0) {
    return render(language, Message::radixStepStart, {n, keyCells(n), passes});
  }
  std::string sentence = stepSentence(trace, index, language);
  if (index == 1) {
    // The clearing's sentence goes on after the pass's name and a colon.
    if (sentence[0] >= 'A' && sentence[0] <= 'Z') {
      sentence[0] = static_cast<char>(sentence[0] - 'A' + 'a');
    }
    return render(language, Message::radixStepPass, {pass + 1, passes, digit}) +
           sentence;
  }
  if (index != trace.steps.size()) return sentence;
  const TraceStep& step = trace.steps.back();
  // The keys the pass left, named while a line holds them.
  if (pass + 1 < passes) {
    return render(language,
                  n <= kNamed ? Message::radixStepCopyPass
                              : Message::radixStepCopyPassMany,
                  {step.at, step.position,
                   keyName(step.key, radix.passes[pass + 1].occurrence[n - 1],
                           Medium::page, language),
                   pass + 1, digit, keysText(trace.sorted)});
  }
  const std::string key = keyName(
      step.key, trace.occurrence[trace.origins[n - 1]], Medium::page, language);
  if (!radix.lost) {
    return render(language, Message::stepCopyLast,
                  {step.at, step.position, key});
  }
  return render(language, Message::stepCopy, {step.at, step.position, key}) +
         " " +
         render(language, Message::radixNotSorted,
                {radix.lost->first, radix.lost->second});
}

std::vector<ChoiceQuestion> radixChoiceQuestions(const RadixTrace& radix,
                                                 Language language) {
  // The first pass's questions on its own order; those on the work are a
  // counting sort's, which a pass is not.
  std::vector<ChoiceQuestion> questions =
      choiceQuestions(radix.passes.front(), language);
  questions.resize(3);
  if (radix.passes.size() < 2) return questions;
  const std::string digit = digitName(radix.passes[1].weight, language);
  std::vector<std::string> choices{
      render(language, Message::whyRadixKeeps, {1}),
      render(language, Message::whyRadixFaster),
      render(language, Message::whyRadixWhole),
      render(language, Message::whyRadixLast)};
  questions.push_back(choiceQuestion(
      language, 0, render(language, Message::whyRadixQuestion, {2, digit, 1}),
      std::move(choices), 1,
      render(language, Message::whyRadixBecause, {digit}), 1));
  return questions;
}

const char* mistakeKey(Mistake mistake) {
  static const char* const kKeys[kMistakes] = {
      "countFromNothing", "sumCountAlone",  "sumNextCounter",
      "placeZeroBased",   "placeOneAbove",  "placeAtCount",
      "placeNoCountDown", "placeForwardEnd"};
  return kKeys[static_cast<std::size_t>(mistake)];
}

std::string mistakeName(Mistake mistake, Language language) {
  return render(language, static_cast<Message>(
                              static_cast<int>(Message::nameCountFromNothing) +
                              static_cast<int>(mistake)));
}

std::vector<StepMistake> stepMistakes(const Trace& trace, std::size_t index,
                                      Language language) {
  const TraceStep& step = trace.steps[index];
  std::vector<StepMistake> found;
  // The steps that ask: a count, a sum or a placement, each after the
  // clearing, so that the table before it exists.
  if (step.phase != Phase::count && step.phase != Phase::sum &&
      step.phase != Phase::place) {
    return found;
  }
  const std::int64_t right = stepAnswer(step);
  const auto add = [&](Mistake mistake, std::int64_t answer, Message said,
                       std::initializer_list<MessageArg> args) {
    if (answer == right) return;
    for (const StepMistake& before : found) {
      if (before.answer == answer) return;
    }
    found.push_back({mistake, answer, render(language, said, args)});
  };
  // The table before the step, as stepQuestion reads it.
  const std::vector<std::uint32_t>& before = trace.steps[index - 1].counts;
  const std::uint32_t k = trace.range;
  switch (step.phase) {
    case Phase::count: {
      const std::uint32_t v = step.counter;
      add(Mistake::countFromNothing, 1, Message::mistakeCountFromNothing,
          {v, before[v], right});
      break;
    }
    case Phase::sum: {
      const std::uint32_t v = step.at;
      add(Mistake::sumCountAlone, before[v], Message::mistakeSumCountAlone,
          {v, v - 1, before[v - 1], right});
      if (v + 1 < k) {
        add(Mistake::sumNextCounter, std::int64_t{before[v]} + before[v + 1],
            Message::mistakeSumNextCounter,
            {v + 1, v - 1, before[v - 1], right, v});
      }
      break;
    }
    case Phase::place: {
      const std::uint32_t v = step.counter;
      // The keys of value v placed before this one, and where the last went.
      std::uint32_t placedBefore = 0, lastAt = 0;
      for (std::size_t i = 0; i < index; ++i) {
        const TraceStep& earlier = trace.steps[i];
        if (earlier.phase == Phase::place && earlier.counter == v) {
          ++placedBefore;
          lastAt = earlier.position;
        }
      }
      // The likelier first, where two give the same number: for a key
      // with an equal key placed before it, that key's position again.
      if (placedBefore > 0) {
        add(Mistake::placeNoCountDown, lastAt, Message::mistakePlaceNoCountDown,
            {v, right});
      }
      add(Mistake::placeZeroBased, right - 1, Message::mistakePlaceZeroBased,
          {v, right});
      const bool backward = trace.placement == Placement::backward;
      if (backward && trace.counts[v] > placedBefore) {
        add(Mistake::placeAtCount, trace.counts[v] - placedBefore,
            Message::mistakePlaceAtCount,
            {v, right, trace.sums[v] - trace.counts[v]});
      }
      if (backward) {
        // Forwards from the same end positions, the first key of value v
        // takes C[v], the next one below it: this one, the o-th from the
        // front, goes o - 1 below.
        const std::uint32_t o = trace.counts[v] - placedBefore;
        add(Mistake::placeForwardEnd, std::int64_t{trace.sums[v]} - (o - 1),
            Message::mistakePlaceForwardEnd, {v, right});
      }
      add(Mistake::placeOneAbove, right + 1, Message::mistakePlaceOneAbove,
          {v, right});
      break;
    }
    default:
      break;
  }
  return found;
}

std::int64_t stepAnswer(const TraceStep& step) {
  if (step.phase == Phase::place) return step.position;
  return step.counts[step.counter];
}

}  // namespace walkthrough
