// The words: every message in every language, with its plural and ordinal
// forms; the language the environment asks for; UTF-8.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <numeric>
#include <random>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "walkthrough/practice/answers.h"
#include "walkthrough/practice/score.h"
#include "walkthrough/support.h"
#include "walkthrough/words/catalogue.h"
#include "walkthrough/words/explanations.h"
#include "walkthrough/words/language.h"
#include "walkthrough/words/utf8.h"
#include "walkthrough_cs_file.h"

namespace {

using namespace walkthrough;
using namespace walkthrough_test;

// The placeholders of a catalogue's text: each argument it uses ("0"), and
// each placeholder that the page fills ("{right}"); with the number of forms
// of each plural ("0:" and 3) and ordinal ("0#" and 4) in `forms`.
std::set<std::string> placeholdersOf(
    const std::string& text,
    std::vector<std::pair<std::string, std::size_t>>& forms) {
  static const std::regex kPlaceholder(
      R"(\{([0-9]+)([:#]([^}]*))?\}|\{[a-z]+\})");
  std::set<std::string> found;
  for (std::sregex_iterator it(text.begin(), text.end(), kPlaceholder), end;
       it != end; ++it) {
    const std::smatch& m = *it;
    if (!m[1].matched) {
      found.insert(m.str());
      continue;
    }
    found.insert(m[1]);
    if (m[2].matched) {
      const std::string list = m[3];
      forms.push_back({m[1].str() + m[2].str()[0],
                       1 + static_cast<std::size_t>(
                               std::count(list.begin(), list.end(), '|'))});
    }
  }
  return found;
}

// Every key has a text in every language: valid UTF-8, using the arguments
// and the page's placeholders that the English text uses, each plural and
// ordinal with as many forms as its language has; a phase with the lead-in
// that the page takes off.
TEST(Messages, EveryKeyHasATextInEveryLanguageWithTheSamePlaceholders) {
  for (std::size_t index = 0; index < kMessageCount; ++index) {
    const auto key = static_cast<Message>(index);
    std::vector<std::pair<std::string, std::size_t>> englishForms;
    const std::set<std::string> english =
        placeholdersOf(messageText(Language::en, key), englishForms);
    for (const Language language : kLanguages) {
      SCOPED_TRACE("message " + std::to_string(index) + " in " +
                   languageCode(language));
      const std::string text = messageText(language, key);
      EXPECT_FALSE(text.empty());
      EXPECT_TRUE(validUtf8(text)) << text;
      std::vector<std::pair<std::string, std::size_t>> forms;
      EXPECT_EQ(placeholdersOf(text, forms), english) << text;
      if (key == Message::counting || key == Message::sums ||
          key == Message::placement) {
        // A lead-in that the page leaves out, and then a lower-case ASCII
        // letter that it makes a capital.
        const std::size_t colon = text.find(": ");
        ASSERT_LT(colon + 2, text.size()) << text;
        EXPECT_TRUE(text[colon + 2] >= 'a' && text[colon + 2] <= 'z') << text;
      }
      for (const auto& [placeholder, count] : forms) {
        EXPECT_EQ(count, placeholder.back() == ':' ? pluralForms(language)
                                                   : ordinalForms(language))
            << placeholder << " in " << text;
      }
    }
  }
}

// Plural forms by each language's rule: English one and other, Czech one
// (1), few (2 to 4) and many (0, 5 and up); ordinals in English by their
// last digits, in Czech as a number and a full stop.
TEST(Messages, RendersPluralsAndOrdinalsByTheLanguagesRules) {
  const struct {
    Language language;
    Message key;
    std::int64_t n;
    std::string part;
  } cases[] = {
      {Language::en, Message::title, 1, "of 1 key in"},
      {Language::en, Message::title, 0, "of 0 keys in"},
      {Language::en, Message::title, 2, "of 2 keys in"},
      {Language::en, Message::title, 21, "of 21 keys in"},
      {Language::cs, Message::title, 1, ": 1 klíč v"},
      {Language::cs, Message::title, 2, ": 2 klíče v"},
      {Language::cs, Message::title, 4, ": 4 klíče v"},
      {Language::cs, Message::title, 5, ": 5 klíčů v"},
      {Language::cs, Message::title, 0, ": 0 klíčů v"},
      {Language::cs, Message::title, 11, ": 11 klíčů v"},
      {Language::cs, Message::title, 22, ": 22 klíčů v"},
      {Language::en, Message::ordinalNumber, 1, "1st"},
      {Language::en, Message::ordinalNumber, 2, "2nd"},
      {Language::en, Message::ordinalNumber, 3, "3rd"},
      {Language::en, Message::ordinalNumber, 4, "4th"},
      {Language::en, Message::ordinalNumber, 11, "11th"},
      {Language::en, Message::ordinalNumber, 12, "12th"},
      {Language::en, Message::ordinalNumber, 13, "13th"},
      {Language::en, Message::ordinalNumber, 21, "21st"},
      {Language::en, Message::ordinalNumber, 22, "22nd"},
      {Language::en, Message::ordinalNumber, 23, "23rd"},
      {Language::en, Message::ordinalNumber, 100, "100th"},
      {Language::en, Message::ordinalNumber, 111, "111th"},
      {Language::en, Message::ordinalNumber, 112, "112th"},
      {Language::cs, Message::ordinalNumber, 11, "11."},
      {Language::cs, Message::ordinalNumber, 22, "22."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(languageCode(c.language)) + " " +
                 std::to_string(c.n));
    const std::string text = render(c.language, c.key, {c.n, 4, 5});
    if (c.key == Message::ordinalNumber) {
      EXPECT_EQ(text, c.part);
    } else {
      EXPECT_NE(text.find(c.part), std::string::npos) << text;
    }
  }
  // Braces that are no placeholder of an argument given stay as they are;
  // a text where a number is wanted takes the last form.
  EXPECT_EQ(render(Language::cs, Message::score), "{0} z {1} správně");
  EXPECT_EQ(render(Language::en, Message::seed),
            "Keys drawn as counting_sort_demo draws them, with seed {0}.\n");
  EXPECT_EQ(render(Language::cs, Message::tooManyKeys, {"mnoho", 101}),
            "nejvýše mnoho klíčů, ne 101");
}

// --lang, then LC_ALL, LC_MESSAGES and LANG: the first that is set and not
// empty decides; then the system's language, where there is one.
TEST(LanguageChoice, FollowsTheFirstVariableThatIsSet) {
  using Variables = std::map<std::string, std::string>;
  const struct {
    Variables variables;
    bool czechSystem;
    Language expected;
  } cases[] = {
      {{}, false, Language::en},
      {{}, true, Language::cs},
      {{{"LANG", "cs_CZ.UTF-8"}}, false, Language::cs},
      {{{"LANG", "cs"}}, false, Language::cs},
      {{{"LANG", "cs_CZ@euro"}}, false, Language::cs},
      {{{"LANG", "en_US.UTF-8"}}, true, Language::en},
      {{{"LANG", "csb_PL.UTF-8"}}, false, Language::en},
      {{{"LANG", "C"}}, false, Language::en},
      {{{"LANG", ""}}, true, Language::cs},
      {{{"LC_ALL", "C"}, {"LANG", "cs_CZ.UTF-8"}}, false, Language::en},
      {{{"LC_ALL", ""}, {"LANG", "cs_CZ.UTF-8"}}, false, Language::cs},
      {{{"LC_ALL", "cs_CZ.UTF-8"}, {"LC_MESSAGES", "en_GB"}},
       false,
       Language::cs},
      {{{"LC_MESSAGES", "cs_CZ.UTF-8"}, {"LANG", "en_US"}},
       false,
       Language::cs},
      {{{"LC_MESSAGES", "C"}, {"LANG", "cs_CZ.UTF-8"}}, true, Language::en},
      {{{"LC_MESSAGES", ""}, {"LANG", "cs_CZ"}}, false, Language::cs},
  };
  for (const auto& c : cases) {
    std::string shown = c.czechSystem ? "Czech system" : "";
    for (const auto& [name, value] : c.variables) {
      shown += " " + name + "=" + value;
    }
    SCOPED_TRACE(shown);
    const auto variable = [&c](const char* name) -> const char* {
      const auto found = c.variables.find(name);
      return found == c.variables.end() ? nullptr : found->second.c_str();
    };
    EXPECT_EQ(languageFromEnvironment(
                  variable, c.czechSystem ? kCzech.windowsLanguage : 0),
              c.expected);
  }
  // A system in a language the walkthrough does not speak: English.
  const auto none = [](const char*) -> const char* { return nullptr; };
  EXPECT_EQ(languageFromEnvironment(none, 0x07), Language::en);  // German
  EXPECT_EQ(languageFromEnvironment(none, kEnglish.windowsLanguage),
            Language::en);
  EXPECT_EQ(kCzech.windowsLanguage, 0x05u);    // LANG_CZECH in winnt.h
  EXPECT_EQ(kEnglish.windowsLanguage, 0x09u);  // LANG_ENGLISH
}

// What a Windows console's wide-character output is given: UTF-16 of the
// UTF-8 written, a byte that starts no character as U+FFFD; and a character
// cut at the end of a piece held back for the next.
TEST(Utf8, ConvertsToUtf16AndHoldsBackACutCharacter) {
  const struct {
    std::string utf8;
    std::u16string utf16;
  } conversions[] = {
      {"", u""},
      {"plain ASCII\n", u"plain ASCII\n"},
      {"ěščřžýáíéůú ĚŠČŘŽÝÁÍÉŮÚ",
       u"\u011b\u0161\u010d\u0159\u017e\u00fd\u00e1\u00ed\u00e9\u016f\u00fa "
       u"\u011a\u0160\u010c\u0158\u017d\u00dd\u00c1\u00cd\u00c9\u016e\u00da"},
      {"„z j“ €", u"\u201ez j\u201c \u20ac"},
      {"\xf0\x9f\x98\x80!", u"\xd83d\xde00!"},  // U+1F600: a surrogate pair
      {"\xf4\x8f\xbf\xbf", u"\xdbff\xdfff"},    // U+10FFFF
      {"caf\xe9", u"caf\xfffd"},
      {"\xe2\x82", u"\xfffd\xfffd"},
      {"\xc0\xaf", u"\xfffd\xfffd"},
      {"\xed\xa0\x80", u"\xfffd\xfffd\xfffd"},  // a surrogate in UTF-8
      {"a\x80z", u"a\xfffdz"},
  };
  for (const auto& c : conversions) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(utf16FromUtf8(c.utf8), c.utf16);
  }
  const struct {
    std::string text;
    std::size_t complete;
  } pieces[] = {
      {"", 0},
      {"abc", 3},
      {"kl\xc3\xad\xc4\x8d", 6},
      {"kl\xc3\xad\xc4", 4},
      {"x\xe2\x82", 1},
      {"x\xe2", 1},
      {"x\xf0\x9f\x98", 1},
      {"x\xf0\x9f\x98\x80", 5},
      {"x\xe0\xa0", 1},  // the start of U+0800
      {"x\xe0\x80", 3},  // an overlong form: nothing to wait for
      {"x\xed\xa0", 3},  // a surrogate: likewise
      {"x\xc0", 2},
      {"x\x80\x80\x80", 4},
  };
  for (const auto& c : pieces) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(completeUtf8Length(c.text), c.complete);
  }
  EXPECT_EQ(utf8Columns("klíč A[j]"), 9u);
  EXPECT_EQ(utf8Columns("„z j“"), 5u);
}

// A line of a table of cases that the page's tests read too: words that are
// JSON strings ("..." with \" \\ \t \r \n and \uXXXX escapes, as UTF-8) or
// bare words, separated by spaces.
std::vector<std::string> caseWords(const std::string& line) {
  std::vector<std::string> words;
  std::size_t at = 0;
  while (at < line.size()) {
    if (line[at] == ' ') {
      ++at;
      continue;
    }
    std::string word;
    if (line[at] != '"') {
      const std::size_t end = std::min(line.find(' ', at), line.size());
      words.push_back(line.substr(at, end - at));
      at = end;
      continue;
    }
    for (++at; at < line.size() && line[at] != '"'; ++at) {
      if (line[at] != '\\') {
        word += line[at];
        continue;
      }
      const char escaped = line[++at];
      if (escaped == 'u') {
        const auto code = std::stoul(line.substr(at + 1, 4), nullptr, 16);
        at += 4;
        if (code < 0x80) {
          word += static_cast<char>(code);
        } else if (code < 0x800) {
          word += static_cast<char>(0xc0 | (code >> 6));
          word += static_cast<char>(0x80 | (code & 0x3f));
        } else {
          word += static_cast<char>(0xe0 | (code >> 12));
          word += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
          word += static_cast<char>(0x80 | (code & 0x3f));
        }
      } else {
        word += escaped == 't'   ? '\t'
                : escaped == 'r' ? '\r'
                : escaped == 'n' ? '\n'
                                 : escaped;
      }
    }
    EXPECT_LT(at, line.size()) << "an unterminated string: " << line;
    words.push_back(word);
    ++at;
  }
  return words;
}

// The lines of a table of cases, without its comments and empty lines.
std::vector<std::vector<std::string>> caseLines(const char* const pieces[],
                                                std::size_t count) {
  std::string text;
  for (std::size_t i = 0; i < count; ++i) text += pieces[i];
  std::vector<std::vector<std::string>> cases;
  for (const std::string& line : linesOf(text)) {
    if (!line.empty() && line[0] != '#') cases.push_back(caseWords(line));
  }
  return cases;
}

// A wrong answer is named by the known wrong version that gives it, in
// every language, by the table of cases that the page's tests read too.
TEST(Mistakes, AreNamedByTheTableThatThePageNamesThemBy) {
  const auto cases = caseLines(kMistakeCases, std::size(kMistakeCases));
  ASSERT_GT(cases.size(), 10u);
  const std::map<std::string, Placement> ways{
      {"backward", Placement::backward},
      {"forwardEnd", Placement::forwardEnd},
      {"forwardStart", Placement::forwardStart}};
  const std::map<std::string, Phase> phases{
      {"count", Phase::count}, {"sum", Phase::sum}, {"place", Phase::place}};
  std::set<std::string> named;
  for (const auto& words : cases) {
    ASSERT_EQ(words.size(), 7u);
    SCOPED_TRACE(words[0] + " " + words[2] + " " + words[3] + " " + words[4] +
                 ": " + words[5]);
    std::vector<std::int32_t> keys;
    std::stringstream list(words[0]);
    for (std::string key; std::getline(list, key, ',');) {
      keys.push_back(std::stoi(key));
    }
    const Trace trace = traceCountingSort(
        keys, static_cast<std::uint32_t>(std::stoul(words[1])),
        ways.at(words[2]));
    std::size_t index = 0;
    while (trace.steps[index].phase != phases.at(words[3]) ||
           trace.steps[index].at != std::stoul(words[4])) {
      ++index;
    }
    const std::int64_t said = std::stoll(words[5]);
    ASSERT_NE(said, stepAnswer(trace.steps[index]));
    for (const Language language : kLanguages) {
      std::string found = "none", sentence;
      for (const StepMistake& known : stepMistakes(trace, index, language)) {
        EXPECT_NE(known.answer, stepAnswer(trace.steps[index]));
        if (known.answer == said) {
          found = mistakeKey(known.mistake);
          sentence = known.sentence;
        }
      }
      EXPECT_EQ(found, words[6]) << languageCode(language);
      // Its sentence says what is right: the step's own number.
      if (found != "none") {
        EXPECT_NE(sentence.find(std::to_string(stepAnswer(trace.steps[index]))),
                  std::string::npos)
            << sentence;
      }
    }
    named.insert(words[6]);
  }
  // Every known mistake has a case.
  for (std::size_t kind = 0; kind < kMistakes; ++kind) {
    EXPECT_EQ(named.count(mistakeKey(static_cast<Mistake>(kind))), 1u)
        << mistakeKey(static_cast<Mistake>(kind));
  }
}

// The console reads practice answers as the page does: both run the same
// table of cases.
TEST(Answers, AreReadByTheTableThatThePageReadsThemBy) {
  const auto cases = caseLines(kAnswerCases, std::size(kAnswerCases));
  ASSERT_GT(cases.size(), 20u);
  for (const auto& words : cases) {
    ASSERT_EQ(words.size(), 2u);
    const std::string& expected = words[0];
    const std::string& typed = words[1];
    SCOPED_TRACE("'" + typed + "' reads as " + expected);
    const auto answer = readAnswer(typed);
    EXPECT_EQ(asksToBeShown(typed), expected == "show");
    if (expected == "none" || expected == "show") {
      EXPECT_EQ(answer, std::nullopt);
    } else if (expected == "huge") {
      ASSERT_TRUE(answer.has_value());
      EXPECT_GT(*answer > 0 ? *answer : -*answer, std::int64_t{1} << 31);
    } else {
      EXPECT_EQ(answer, std::stoll(expected));
    }
  }
}

// An answer gets the verdict that the page gives it: both run the same
// table of cases.
TEST(Verdicts, AreGivenByTheTableThatThePageGivesThemBy) {
  const auto cases = caseLines(kVerdictCases, std::size(kVerdictCases));
  ASSERT_GT(cases.size(), 10u);
  const std::map<std::string, Verdict> kNames = {
      {"right", Verdict::right},
      {"wrong", Verdict::wrong},
      {"shown", Verdict::shown},
      {"none", Verdict::notAnAnswer}};
  for (const auto& words : cases) {
    ASSERT_EQ(words.size(), 4u);
    SCOPED_TRACE(words[0] + " " + words[1] + " " + words[2] + " '" + words[3] +
                 "'");
    ASSERT_EQ(kNames.count(words[2]), 1u);
    EXPECT_EQ(verdictOf(words[3], std::stoll(words[0]),
                        static_cast<std::size_t>(std::stoul(words[1]))),
              kNames.at(words[2]));
  }
}

// The score is said as the page says it, and only once there is one: both
// run the same table of cases.
TEST(Score, IsSaidByTheTableThatThePageSaysItBy) {
  const auto cases = caseLines(kScoreCases, std::size(kScoreCases));
  ASSERT_GT(cases.size(), 8u);
  for (const auto& words : cases) {
    ASSERT_GE(words.size(), 1 + kScoredPhases + 1);
    SCOPED_TRACE(words[0] + " " + words[1] + " " + words[2] + " " + words[3] +
                 " " + words[4] + " " + words[5]);
    const auto language = languageNamed(words[0]);
    ASSERT_TRUE(language.has_value());
    Tallies tallies;
    for (std::size_t phase = 0; phase < kScoredPhases; ++phase) {
      Tally& tally = tallies[phase];
      char slash = 0;
      std::istringstream in(words[1 + phase]);
      in >> tally.right >> slash >> tally.asked >> slash >> tally.shown >>
          slash >> tally.skipped;
      ASSERT_TRUE(in && in.peek() == EOF) << words[1 + phase];
    }
    EXPECT_EQ(scoreText(totalOf(tallies), *language), words[6]);
    EXPECT_EQ(phaseScoreTexts(tallies, *language),
              std::vector<std::string>(words.begin() + 7, words.end()));
  }
}

// Scores are filled in as the page fills them.
TEST(Messages, FillsScoresByTheTableThatThePageFillsThemBy) {
  const auto cases = caseLines(kFillCases, std::size(kFillCases));
  ASSERT_GT(cases.size(), 5u);
  for (const auto& words : cases) {
    ASSERT_GE(words.size(), 2u);
    SCOPED_TRACE(words[1]);
    std::vector<MessageArg> args;
    for (std::size_t i = 2; i < words.size(); ++i) {
      const bool number =
          words[i].find_first_not_of("0123456789") == std::string::npos;
      args.push_back(number ? MessageArg(std::stoi(words[i]))
                            : MessageArg(words[i]));
    }
    for (const Language language : kLanguages) {
      EXPECT_EQ(renderText(language, words[1], args), words[0]);
    }
  }
  // The catalogues' scores use only what the table tries: no plural or
  // ordinal forms, which the page does not fill.
  static const std::regex kForms(R"(\{[0-9]+[:#])");
  for (const Language language : kLanguages) {
    for (const Message key :
         {Message::score, Message::phaseScore, Message::wrongAnswer,
          Message::shownCount, Message::skippedCount, Message::notAChoice}) {
      EXPECT_FALSE(std::regex_search(messageText(language, key), kForms))
          << messageText(language, key);
    }
  }
}

// The numbers that follow each "= " in `text`, in order.
std::vector<std::uint64_t> numbersAfterEquals(const std::string& text) {
  static const std::regex kNumber(R"(= ([0-9]+))");
  std::vector<std::uint64_t> numbers;
  for (std::sregex_iterator it(text.begin(), text.end(), kNumber), end;
       it != end; ++it) {
    numbers.push_back(std::stoull((*it)[1]));
  }
  return numbers;
}

// The overview and the wrap-up count the steps of the sort as a plain
// counting sort takes them, here counted by the test itself: one clearing,
// n counts, K - 1 sums, n placements and n copies; and C after placement
// holds, for each v, the keys less than v. The work counts what each step
// writes, clearing K counters, and stands beside n log2 n comparisons.
TEST(TraceWords, CountTheStepsOfEachPhaseAndSayWhatCHolds) {
  const struct {
    std::vector<std::int32_t> keys;
    std::uint32_t range;
  } cases[] = {
      {{2, 5, 3, 0, 2, 3, 0, 3}, 6}, {{0}, 1},       {{3}, 5},
      {{0, 0, 0, 0, 0, 0}, 1},       {{1, 0, 1}, 2}, {{4, 4}, 9},
  };
  for (const auto& c : cases) {
    const Trace trace = traceCountingSort(c.keys, c.range);
    const std::uint64_t n = c.keys.size(), k = c.range;
    std::uint64_t steps = 1;  // clearing
    steps += n;               // counting
    for (std::uint64_t v = 1; v < k; ++v) ++steps;
    steps += n + n;           // placing, copying back
    std::uint64_t below = 0;  // keys less than K - 1: C[K - 1] at the end
    for (const auto key : c.keys) {
      below += static_cast<std::uint64_t>(key) < k - 1 ? 1 : 0;
    }
    // Clearing writes every counter, a placement a counter and a key, every
    // other step one cell.
    std::uint64_t work = k;
    for (std::uint64_t step = 1; step < steps; ++step) ++work;
    work += n;
    const auto comparisons = static_cast<std::uint64_t>(std::llround(
        static_cast<double>(n) * std::log2(static_cast<double>(n))));
    for (const Language language : kLanguages) {
      SCOPED_TRACE(std::string(languageCode(language)) +
                   ", n = " + std::to_string(n) + ", K = " + std::to_string(k));
      for (const Medium medium : {Medium::text, Medium::page}) {
        const TraceWords words = traceWords(trace, medium, language);
        EXPECT_EQ(numbersAfterEquals(words.overview),
                  (std::vector<std::uint64_t>{steps, n, k - 1, n, n}))
            << words.overview;
        // Where K is large beside n and the writes outnumber the
        // comparisons, the wrap-up names K once more, as the reason.
        std::vector<std::uint64_t> said{below, steps, work,        k,
                                        n,     k - 1, 2 * n,       n,
                                        k,     n + 1, comparisons, n};
        if (2 * comparisons < work && k > n) said.push_back(k);
        EXPECT_EQ(numbersAfterEquals(words.wrapUp), said) << words.wrapUp;
      }
      EXPECT_EQ(trace.steps.size(), steps);
    }
  }
}

// Their numbers agree with their nouns, in each language's plural forms; on
// the page each sentence is a paragraph, in the text a line of its own.
TEST(TraceWords, SayTheOverviewAndTheWrapUpInEachLanguagesForms) {
  const struct {
    std::vector<std::int32_t> keys;
    std::uint32_t range;
    Language language;
    std::vector<std::string> parts;
  } cases[] = {
      {{0},
       1,
       Language::en,
       {"takes 3n + K = 4 steps:", "Counting takes n = 1 step:",
        "Prefix sums take K - 1 = 0 steps: C has only one counter.",
        "Copying B back into A takes n = 1 step.", "here C[0] = 0.",
        "The sort took 3n + K = 4 steps and wrote 4n + 2K - 1 = 5 counters and "
        "keys: clearing K = 1, counting n = 1, sums K - 1 = 0, placement 2n = "
        "2, "
        "copying n = 1.",
        "using K = 1 counter and n + 1 = 2 places of B.",
        "about n log2 n = 0 comparisons and as many moves for n = 1: 0 in all, "
        "fewer than these 5 writes"}},
      {{1, 0},
       2,
       Language::en,
       {"Prefix sums take K - 1 = 1 step: each counter adds the one before",
        "here C[1] = 1.", "sums K - 1 = 1,",
        "about n log2 n = 2 comparisons and as many moves for n = 2: 4 in all, "
        "fewer than these 11 writes"}},
      {{0},
       1,
       Language::cs,
       {"zabere třídění 3n + K = 4 kroky:", "Počítání zabere n = 1 krok:",
        "Prefixové součty zaberou K - 1 = 0 kroků: C má jediný čítač.",
        "tady C[0] = 0.",
        "součty K - 1 = 0, umisťování 2n = 2, kopírování n = 1.",
        "s K = 1 čítačem a n + 1 = 2 pozicemi v B"}},
      {{2, 1, 0},
       3,
       Language::cs,
       {"3n + K = 12 kroků:", "Počítání zabere n = 3 kroky:",
        "Prefixové součty zaberou K - 1 = 2 kroky:", "tady C[2] = 2.",
        "součty K - 1 = 2,", "s K = 3 čítači a n + 1 = 4 pozicemi v B"}},
      {{5, 0, 5, 1, 5, 2, 5},
       6,
       Language::cs,
       {"Umisťování zabere n = 7 kroků:", "tady C[5] = 3.", "součty K - 1 = 5,",
        "s K = 6 čítači a n + 1 = 8 pozicemi v B"}},
      {{1, 1},
       2,
       Language::cs,
       {"tady C[1] = 0.",
        "Prefixové součty zaberou K - 1 = 1 krok:", "součty K - 1 = 1,"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(languageCode(c.language)) +
                 ", n = " + std::to_string(c.keys.size()));
    const Trace trace = traceCountingSort(c.keys, c.range);
    const TraceWords text = traceWords(trace, Medium::text, c.language);
    const std::string said = text.overview + text.wrapUp;
    // Read as the reader reads it, whatever the line breaks.
    std::string flowing;
    for (const char ch : said) flowing += ch == '\n' ? ' ' : ch;
    for (const std::string& part : c.parts) {
      EXPECT_NE(flowing.find(part), std::string::npos) << part << "\n" << said;
    }
    // Five sentences and three: each a paragraph on the page.
    const TraceWords page = traceWords(trace, Medium::page, c.language);
    const auto paragraphs = [](const std::string& words) {
      std::size_t count = 1;
      for (auto at = words.find("\n\n"); at != std::string::npos;
           at = words.find("\n\n", at + 2)) {
        ++count;
      }
      return count;
    };
    EXPECT_EQ(paragraphs(page.overview), 5u) << page.overview;
    EXPECT_EQ(paragraphs(page.wrapUp), 3u) << page.wrapUp;
    EXPECT_EQ(paragraphs(text.overview + text.wrapUp), 1u);
  }
}

// What the page says the figure still shows, once other keys are refused:
// the keys, while there are few, else how many; and K.
TEST(TraceWords, SayWhichKeysTheFigureStillShows) {
  std::vector<std::int32_t> thirteen(13, 1);
  thirteen[0] = 7;
  const struct {
    std::vector<std::int32_t> keys;
    Language language;
    std::string said;
  } cases[] = {
      {{3, 1, 4, 1, 0, 2},
       Language::en,
       "The figure still shows the last keys that were sorted: 3 1 4 1 0 2 "
       "(K = 5)."},
      {{3, 1, 4, 1, 0, 2},
       Language::cs,
       "Obrázek stále ukazuje naposledy setříděné klíče: 3 1 4 1 0 2 (K = 5)."},
      {std::vector<std::int32_t>(12, 0), Language::en,
       "The figure still shows the last keys that were sorted: 0 0 0 0 0 0 0 "
       "0 0 0 0 0 (K = 1)."},
      {thirteen, Language::en,
       "The figure still shows the last 13 keys that were sorted (K = 8)."},
      {thirteen, Language::cs,
       "Obrázek stále ukazuje 13 naposledy setříděných klíčů (K = 8)."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.said);
    const std::uint32_t k = static_cast<std::uint32_t>(
        *std::max_element(c.keys.begin(), c.keys.end()) + 1);
    EXPECT_EQ(traceWords(traceCountingSort(c.keys, k), Medium::page, c.language)
                  .stillShown,
              c.said);
  }
}

}  // namespace
