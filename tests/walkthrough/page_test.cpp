// The walkthrough's page: the self-contained file it writes, and keys typed
// into it, read and traced as the command line reads them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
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

#include "walkthrough/page/trace_json.h"
#include "walkthrough/page/typed_keys.h"
#include "walkthrough/support.h"
#include "walkthrough/trace/trace.h"

namespace {

using namespace walkthrough;
using namespace walkthrough_test;

// Whether this build's page carries its WebAssembly module, as configured.
constexpr bool kPageHasModule = CSORT_PAGE_HAS_MODULE;

// A folder of its own for each test.
class WalkthroughPage : public TemporaryFolder {};

TEST_F(WalkthroughPage, WritesOneSelfContainedPageWithTheTrace) {
  const auto page = folder_ / "sort.html";
  {
    std::ofstream old(page);
    old << "an older page";
  }
  const Outcome run = walk({"--html", page.string(), "3", "1", "4", "1"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(filesInFolder(), std::vector<std::string>{"sort.html"});
  const std::string html = read(page);
  EXPECT_EQ(html.rfind("<!DOCTYPE html>", 0), 0u);
  EXPECT_NE(html.find("\"keys\":[3,1,4,1],\"range\":5"), std::string::npos);
  EXPECT_NE(html.find("\"placement\":\"backward\""), std::string::npos);
  // Steps as [phase, at, key, position, value, array, index], the cell
  // changed and its value: clearing every counter, the first count, j = 3
  // placing key 1 at B[2], which leaves C[1] at 1, a sum, and the first
  // copy, B[1] back into A[0].
  EXPECT_NE(html.find("\"steps\":[[\"clear\",0,0,0,0,\"C\",null],"
                      "[\"count\",0,3,0,1,\"C\",3],"),
            std::string::npos);
  EXPECT_NE(html.find("[\"place\",3,1,2,1,\"C\",1]"), std::string::npos);
  EXPECT_NE(html.find("[\"sum\",3,0,0,3,\"C\",3]"), std::string::npos);
  EXPECT_NE(html.find("[\"copy\",0,1,1,1,\"A\",0]"), std::string::npos);
  EXPECT_NE(html.find("\"occurrence\":[0,1,0,2]"), std::string::npos);
  // Style and script inline, and nothing that would load another file.
  EXPECT_NE(html.find("<style>"), std::string::npos);
  for (const char* outside : {"src=", "href=", "://", "@import"}) {
    EXPECT_EQ(html.find(outside), std::string::npos) << outside;
  }
  if (kPageHasModule) {
    // The module inline, as base64 of a WebAssembly binary ("\0asm").
    EXPECT_NE(html.find("id=\"module\">AGFzbQ"), std::string::npos);
  } else {
    // No module, and a page that says typed keys cannot be traced.
    EXPECT_NE(html.find("id=\"module\"></script>"), std::string::npos);
    EXPECT_NE(html.find("built without its WebAssembly module"),
              std::string::npos);
  }
  // Only the three script elements close: the text inside cannot end one.
  std::size_t closings = 0;
  for (auto at = html.find("</script"); at != std::string::npos;
       at = html.find("</script", at + 1)) {
    ++closings;
  }
  EXPECT_EQ(closings, 3u);
}

// A written page switches language without its module: its trace holds the
// words and questions of every language, the walkthrough's first, and names
// that one as the page's own.
TEST_F(WalkthroughPage, HoldsTheWordsOfEveryLanguageTheWalkthroughsFirst) {
  const auto page = folder_ / "sort.html";
  const struct {
    std::string lang, other;
  } cases[] = {{"cs", "en"}, {"en", "cs"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lang);
    const Outcome run =
        walk({"--lang", c.lang, "--html", page.string(), "3", "1"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string html = read(page);
    const auto npos = std::string::npos;
    EXPECT_NE(html.find("\"questions\":{\"" + c.lang + "\":[null,"), npos);
    EXPECT_NE(html.find("],\n\"" + c.other + "\":[null,"), npos);
    EXPECT_NE(html.find("\"words\":{\"" + c.lang + "\":{\"seed\""), npos);
    EXPECT_NE(html.find("},\n\"" + c.other + "\":{\"seed\""), npos);
    EXPECT_NE(html.find("\"lang\":\"" + c.lang + "\"}</script>"), npos);
    EXPECT_NE(html.find("Counting sort of 2 keys"), npos);
    EXPECT_NE(html.find("Třídění počítáním: 2 klíče"), npos);
    EXPECT_NE(html.find("What does C[3] become?"), npos);
    EXPECT_NE(html.find("Jakou hodnotu bude mít C[3]?"), npos);
  }
}

// A folder that does not exist cannot take the temporary file; an existing
// folder in the page's place takes it, and then the rename fails, so the
// temporary file must be removed again.
TEST_F(WalkthroughPage, FailsWithOneLineAndLeavesNothingWhenItCannotWrite) {
  const auto taken = folder_ / "taken";
  std::filesystem::create_directory(taken);
  const auto missing = folder_ / "no-such-folder" / "sort.html";
  for (const auto& target : {missing, taken}) {
    SCOPED_TRACE(target.string());
    const Outcome run = walk({"--html", target.string(), "1", "0"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.rfind("counting_sort_walkthrough: cannot write ", 0), 0u)
        << run.err;
    EXPECT_EQ(linesOf(run.err).size(), 1u) << run.err;
    EXPECT_EQ(filesInFolder(), std::vector<std::string>{"taken"});
    EXPECT_TRUE(std::filesystem::is_empty(taken));
  }
}

// Keys typed on the page go through the command line's parsers: the same
// limits, the same messages but for K's name, and the field at fault named.
TEST(TypedKeys, RefusesWhatTheCommandLineRefusesWithItsMessage) {
  const std::string hundredAndOne = [] {
    std::string keys;
    for (int i = 0; i < 101; ++i) keys += "1 ";
    return keys;
  }();
  const struct {
    std::string keys, range, message, field;
  } cases[] = {
      {"", "", "type at least one key", "keys"},
      {" , ,", "", "type at least one key", "keys"},
      {"3 x", "", "key 'x' is not a decimal integer", "keys"},
      {"--help", "", "key '--help' is not a decimal integer", "keys"},
      {"4294967296", "", "key '4294967296' does not fit in 32 bits", "keys"},
      {"-1", "", "key -1 is negative: keys are whole numbers from 0", "keys"},
      {"2 -5 3", "", "key -5 is negative: keys are whole numbers from 0",
       "keys"},
      {"9 -2", "4", "key -2 is negative: keys are whole numbers from 0",
       "keys"},
      {"100", "", "key 100 is too large: K is at most 100, so keys go up to 99",
       "keys"},
      {"3 150", "20",
       "key 150 is too large: K is at most 100, so keys go up to 99", "keys"},
      {"3 1", "3",
       "key 3 is too large for K = 3, which takes keys 0..2: K = 4 or more "
       "takes it, and an empty K takes the largest key + 1",
       "keys"},
      {"7 12 9", "5",
       "key 12 is too large for K = 5, which takes keys 0..4: K = 13 or more "
       "takes it, and an empty K takes the largest key + 1",
       "keys"},
      {hundredAndOne, "", "at most 100 keys, not 101", "keys"},
      {"99999999999x", "", "key '99999999999x' is not a decimal integer",
       "keys"},
      {"1", "0", "K takes a whole number from 1 to 100, not '0'", "range"},
      {"1", "abc", "K takes a whole number from 1 to 100, not 'abc'", "range"},
      {"1", "4294967296",
       "K takes a whole number from 1 to 100, not "
       "'4294967296'",
       "range"},
      // A NUL byte is a character like any other, in either field.
      {std::string("1\0"
                   "2",
                   3),
       "", "key '1?2' is not a decimal integer", "keys"},
      {"1", std::string("2\0", 2),
       "K takes a whole number from 1 to 100, "
       "not '2?'",
       "range"},
      {"1", "5 6", "K is one whole number, not '5 6'", "range"},
      {"1\"<", "", "key '1\\\"\\u003c' is not a decimal integer", "keys"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("keys '" + c.keys.substr(0, 20) + "', K '" + c.range + "'");
    const std::string json = traceTypedKeys(c.keys, c.range, Language::en);
    // The problem in English first, then in every other language.
    EXPECT_EQ(
        json.rfind("{\"error\":{\"en\":\"" + c.message + "\",\"cs\":\"", 0), 0u)
        << json;
    const std::string field = "\"},\"field\":\"" + c.field + "\"}";
    EXPECT_EQ(json.substr(json.size() - std::min(json.size(), field.size())),
              field);
  }
}

TEST(TypedKeys, TracesTheKeysAsTheCommandLineDoes) {
  const std::vector<std::int32_t> keys{3, 1, 4, 1, 0, 2};
  const std::string given = traceJson(traceCountingSort(keys, 5), Language::en);
  for (const char* typed :
       {"3 1 4 1 0 2", "3,1,4,1,0,2", " 3, 1 ,4\t1\n0,,2 "}) {
    SCOPED_TRACE(typed);
    EXPECT_EQ(traceTypedKeys(typed, "", Language::en), given);
    EXPECT_EQ(traceTypedKeys(typed, " 5 ", Language::en), given);
  }
  EXPECT_EQ(traceTypedKeys("3 1 4 1 0 2", "7", Language::en),
            traceJson(traceCountingSort(keys, 7), Language::en));
  // As the page hands the fields over: each with its own length.
  EXPECT_EQ(traceTypedFields("3 1 4 1 0 27", 11, Language::en),
            traceJson(traceCountingSort(keys, 7), Language::en));
  EXPECT_EQ(traceTypedFields("3 1 4 1 0 2", 11, Language::en), given);
  EXPECT_EQ(traceTypedFields("3 1 4 1 0 2", 99, Language::en), given);
  // Placed forwards, each way, as the command line's --forward and
  // --forward=start trace them; the trace names its way.
  for (const auto& [placement, name] :
       {std::pair{Placement::forwardEnd, "forwardEnd"},
        std::pair{Placement::forwardStart, "forwardStart"}}) {
    SCOPED_TRACE(name);
    const std::string placed =
        traceJson(traceCountingSort(keys, 5, placement), Language::en);
    EXPECT_EQ(traceTypedFields("3 1 4 1 0 2", 11, Language::en, placement),
              placed);
    EXPECT_NE(placed.find(std::string("\"placement\":\"") + name + "\""),
              std::string::npos);
  }
  EXPECT_NE(traceJson(traceCountingSort(keys, 5, Placement::forwardStart),
                      Language::en)
                .find("[\"starts\",4,0,0,6,\"C\",4]"),
            std::string::npos);  // C[4]: the 5 keys less than 4, plus one
  // Each field has its length: a NUL byte in the keys stays in the keys.
  EXPECT_EQ(traceTypedFields(std::string("1\0"
                                         "27",
                                         4),
                             3, Language::en),
            "{\"error\":{\"en\":\"key '1?2' is not a decimal integer\","
            "\"cs\":\"klíč '1?2' není celé číslo v desítkovém zápisu\"},"
            "\"field\":\"keys\"}");
}

// The page's trace asked in Czech: the same shape and keys, the words,
// questions and messages of typed keys in every language, Czech first, so
// that the page switches language without asking again; and "lang" to tell.
TEST(TypedKeys, SpeaksTheLanguageAsked) {
  const std::string english = traceTypedKeys("3 1 4 1 0 2", "", Language::en);
  const std::string czech = traceTypedKeys("3 1 4 1 0 2", "", Language::cs);
  EXPECT_EQ(english.substr(english.size() - 14), ",\n\"lang\":\"en\"}");
  EXPECT_EQ(czech.substr(czech.size() - 14), ",\n\"lang\":\"cs\"}");
  // Its words, questions and sentences in the language asked first.
  for (const char* name : {"words", "questions", "sentences"}) {
    const std::string at = std::string("\"") + name + "\":{";
    EXPECT_NE(czech.find(at + "\"cs\":"), std::string::npos) << name;
    EXPECT_NE(english.find(at + "\"en\":"), std::string::npos) << name;
  }
  EXPECT_NE(czech.find("Counting sort of 6 keys"), std::string::npos);
  EXPECT_NE(english.find("Třídění počítáním: 6 klíčů"), std::string::npos);
  // Everything before the questions, the keys and steps, is the same.
  EXPECT_EQ(czech.substr(0, czech.find("\"questions\"")),
            english.substr(0, english.find("\"questions\"")));
  for (const char* part :
       {"\"title\":\"Třídění počítáním: 6 klíčů v rozsahu 0..4 (K = "
        "5).\\u000a\"",
        "\"counting\":\"Každý klíč přičte jedničku",
        "\"score\":\"{0} z {1} správně\"",
        "[\"Kam v B patří klíč 1\xe2\x82\x82?\",", "\"right\":\"Správně.\""}) {
    EXPECT_NE(czech.find(part), std::string::npos) << part << "\n" << czech;
  }
  // The page's phase texts without their lead-in, with a capital.
  EXPECT_NE(czech.find("\"sums\":\"Každý čítač"), std::string::npos);
  EXPECT_NE(czech.find("\"placement\":\"Klíč A[j] jde"), std::string::npos);
  const struct {
    std::string keys, range, json;
  } errors[] = {
      {"", "",
       "{\"error\":{\"cs\":\"zadejte aspoň jeden klíč\","
       "\"en\":\"type at least one key\"},\"field\":\"keys\"}"},
      {"1", "0",
       "{\"error\":{\"cs\":\"K očekává celé číslo od 1 do 100, ne '0'\","
       "\"en\":\"K takes a whole number from 1 to 100, not '0'\"},"
       "\"field\":\"range\"}"},
      {"1", "5 6",
       "{\"error\":{\"cs\":\"K je jedno celé číslo, ne '5 6'\","
       "\"en\":\"K is one whole number, not '5 6'\"},\"field\":\"range\"}"},
      {"3 1", "3",
       "{\"error\":{\"cs\":\"klíč 3 je pro K = 3 příliš velký, K = 3 pojme "
       "klíče 0..2: pojme ho K = 4 nebo větší a prázdné K znamená největší "
       "klíč + 1\",\"en\":\"key 3 is too large for K = 3, which takes keys "
       "0..2: K = 4 or more takes it, and an empty K takes the largest key + "
       "1\"},\"field\":\"keys\"}"},
      {"2 -5 3", "",
       "{\"error\":{\"cs\":\"klíč -5 je záporný: klíče jsou celá čísla od "
       "0\",\"en\":\"key -5 is negative: keys are whole numbers from 0\"},"
       "\"field\":\"keys\"}"},
      {"250", "",
       "{\"error\":{\"cs\":\"klíč 250 je příliš velký: K je nejvýše 100, a "
       "klíče tedy nejvýše 99\",\"en\":\"key 250 is too large: K is at most "
       "100, so keys go up to 99\"},\"field\":\"keys\"}"},
  };
  for (const auto& c : errors) {
    SCOPED_TRACE(c.keys + " / " + c.range);
    EXPECT_EQ(traceTypedFields(c.keys + c.range, c.keys.size(), Language::cs),
              c.json);
  }
}

// What the page would otherwise work out again comes in the trace: the
// number each question expects, checked against a plain counting sort; one
// sentence for each step, with its number forms in each language; and the
// K that an empty K field means.
TEST(TraceJson, CarriesEachAnswerEachSentenceAndTheDefaultRange) {
  const std::vector<std::int32_t> keys{2, 5, 3, 0, 2, 3, 0, 3};
  const std::string json = traceJson(traceCountingSort(keys, 7), Language::en);
  const auto at = [](std::int32_t key) {
    return static_cast<std::size_t>(key);
  };
  std::vector<std::int64_t> expected;
  std::vector<std::int64_t> counts(7, 0);
  for (const auto key : keys) expected.push_back(++counts[at(key)]);
  for (std::size_t v = 1; v < counts.size(); ++v) {
    expected.push_back(counts[v] += counts[v - 1]);
  }
  for (std::size_t j = keys.size(); j-- > 0;) {
    expected.push_back(counts[at(keys[j])]--);
  }
  // The English questions: [question, because, answer, [mistakes]] or
  // null, in order.
  const std::size_t en = json.find("\"questions\":{\"en\":[");
  const std::size_t cs = json.find("\"cs\":[", en);
  ASSERT_NE(en, std::string::npos);
  ASSERT_NE(cs, std::string::npos);
  const std::string english = json.substr(en, cs - en);
  static const std::regex kQuestion(
      R"(\["(?:[^"\\]|\\.)*","(?:[^"\\]|\\.)*",(-?\d+),\[)");
  std::vector<std::int64_t> answers;
  for (auto m = std::sregex_iterator(english.begin(), english.end(), kQuestion);
       m != std::sregex_iterator(); ++m) {
    answers.push_back(std::stoll((*m)[1]));
  }
  EXPECT_EQ(answers, expected);

  EXPECT_NE(json.find("\"range\":7,\"counters\":7,\"defaultRange\":6,"),
            std::string::npos);
  // The overview, the wrap-up and the notice of the figure, in every
  // language: 3n + K = 31 steps for n = 8 and K = 7.
  for (const char* words :
       {"\"overview\":\"From here the sort takes 3n + K = 31 steps (on this "
        "page, steps 2 to 32): one to clear C, then:\\u000a\\u000aCounting "
        "takes n = 8 steps:",
        "\"wrapUp\":\"C[v] now holds the number of keys less than v, as",
        "here C[6] = 8.\\u000a\\u000aThe sort took "
        "3n + K = 31 steps (on this page, steps 2 to 32) and wrote "
        "4n + 2K - 1 = 45",
        "\"stillShown\":\"The figure still shows the last keys that were "
        "sorted: 2 5 3 0 2 3 0 3 (K = 7).\"",
        "\"overview\":\"Odtud zabere třídění 3n + K = 31 kroků (zde kroky 2 "
        "až 32):",
        "\"stillShown\":\"Obrázek stále ukazuje naposledy setříděné klíče: "
        "2 5 3 0 2 3 0 3 (K = 7).\""}) {
    EXPECT_NE(json.find(words), std::string::npos) << words;
  }
  for (const char* sentence :
       {"\"8 keys to sort, A[0..7], with K = 7.\"",
        "\"Every counter of C, C[0] to C[6], is set to 0.\"",
        "\"A[4] is 2\u2082, so C[2] counts up to 2.\"",
        "\"C[1] adds C[0] and becomes 2: 2 keys are 1 or less.\"",
        "\"j = 7: key 3\u2083 goes to B[7], the position C[3] held; C[3] "
        "counts down to 6.\"",
        "\"A[7] takes B[8], key 5: the keys are sorted.\"",
        "\"8 klíčů k setřídění, A[0..7], s K = 7.",
        "\"C[2] se zvětší o C[1] na 4: 4 klíče mají hodnotu nejvýše 2.\"",
        "\"C[3] se zvětší o C[2] na 7: 7 klíčů má hodnotu nejvýše 3.\""}) {
    EXPECT_NE(json.find(sentence), std::string::npos) << sentence;
  }
  // One key, one counter: the singular, and no sum of many.
  const std::string one = traceJson(traceCountingSort({1}, 3), Language::cs);
  for (const char* sentence :
       {"\"1 klíč k setřídění, A[0], s K = 3.",
        "\"1 key to sort, A[0], with K = 3.",
        "\"C[1] adds C[0] and becomes 1: 1 key is 1 or less.\"",
        "\"C[1] se zvětší o C[0] na 1: 1 klíč má hodnotu nejvýše 1.\""}) {
    EXPECT_NE(one.find(sentence), std::string::npos) << sentence;
  }
  const std::string none = traceJson(traceCountingSort({2}, 3), Language::en);
  EXPECT_NE(none.find("\"C[1] adds C[0] and becomes 0: no key is 1 or less.\""),
            std::string::npos);
  const std::string single = traceJson(traceCountingSort({0}, 1), Language::en);
  EXPECT_NE(single.find("\"C[0] is set to 0.\""), std::string::npos);
}

}  // namespace
