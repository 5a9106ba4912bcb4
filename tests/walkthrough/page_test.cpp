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
  // Steps as [phase, at, key, position, value]: clearing, the first count,
  // and j = 3 placing key 1 at B[2], which leaves C[1] at 1.
  EXPECT_NE(html.find("\"steps\":[[\"clear\",0,0,0,0],[\"count\",0,3,0,1],"),
            std::string::npos);
  EXPECT_NE(html.find("[\"place\",3,1,2,1]"), std::string::npos);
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
      {"-1", "", "key -1 is outside the key range 0..99", "keys"},
      {"100", "", "key 100 is outside the key range 0..99", "keys"},
      {"3 1", "3", "key 3 is outside the key range 0..2", "keys"},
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
    EXPECT_EQ(
        traceTypedKeys(c.keys, c.range, Language::en),
        "{\"error\":\"" + c.message + "\",\"field\":\"" + c.field + "\"}");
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
  // Each field has its length: a NUL byte in the keys stays in the keys.
  EXPECT_EQ(traceTypedFields(std::string("1\0"
                                         "27",
                                         4),
                             3, Language::en),
            "{\"error\":\"key '1?2' is not a decimal integer\","
            "\"field\":\"keys\"}");
}

// The page's trace in Czech: the same shape and keys, the words, questions
// and messages of typed keys in Czech, and "lang" to tell.
TEST(TypedKeys, SpeaksTheLanguageAsked) {
  const std::string english = traceTypedKeys("3 1 4 1 0 2", "", Language::en);
  const std::string czech = traceTypedKeys("3 1 4 1 0 2", "", Language::cs);
  EXPECT_EQ(english.substr(english.size() - 14), ",\n\"lang\":\"en\"}");
  EXPECT_EQ(czech.substr(czech.size() - 14), ",\n\"lang\":\"cs\"}");
  // Its words and questions in the language asked alone.
  EXPECT_NE(czech.find("\"words\":{\"cs\":{"), std::string::npos);
  EXPECT_NE(czech.find("\"questions\":{\"cs\":["), std::string::npos);
  EXPECT_EQ(czech.find("\"en\":"), std::string::npos);
  // Everything before the questions, the keys and steps, is the same.
  EXPECT_EQ(czech.substr(0, czech.find("\"questions\"")),
            english.substr(0, english.find("\"questions\"")));
  for (const char* part :
       {"\"title\":\"Třídění počítáním: 6 klíčů v rozsahu klíčů 0..4 (K = "
        "5).\\u000a\"",
        "\"counting\":\"Každý klíč přičte jedničku",
        "\"score\":\"{right} z {asked} správně\"",
        "[\"Kam v B patří klíč 1\xe2\x82\x82?\",", "\"right\":\"Správně.\""}) {
    EXPECT_NE(czech.find(part), std::string::npos) << part << "\n" << czech;
  }
  // The page's phase texts without their lead-in, with a capital.
  EXPECT_NE(czech.find("\"sums\":\"Každý čítač"), std::string::npos);
  EXPECT_NE(czech.find("\"placement\":\"Klíč A[j] jde"), std::string::npos);
  const struct {
    std::string keys, range, json;
  } errors[] = {
      {"", "", "{\"error\":\"zadejte aspoň jeden klíč\",\"field\":\"keys\"}"},
      {"1", "0",
       "{\"error\":\"K očekává celé číslo od 1 do 100, ne '0'\","
       "\"field\":\"range\"}"},
      {"1", "5 6",
       "{\"error\":\"K je jedno celé číslo, ne '5 6'\",\"field\":\"range\"}"},
      {"3 1", "3",
       "{\"error\":\"klíč 3 leží mimo rozsah klíčů 0..2\",\"field\":\"keys\"}"},
  };
  for (const auto& c : errors) {
    SCOPED_TRACE(c.keys + " / " + c.range);
    EXPECT_EQ(traceTypedFields(c.keys + c.range, c.keys.size(), Language::cs),
              c.json);
  }
}

}  // namespace
