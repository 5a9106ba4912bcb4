// The walkthrough's command line: the keys and options it takes, drawing the
// demonstration's keys, its usage errors and help, and the language chosen.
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

#include "walkthrough/cli/arguments.h"
#include "walkthrough/page/trace_json.h"
#include "walkthrough/support.h"
#include "walkthrough/words/language.h"

namespace {

using namespace walkthrough;
using namespace walkthrough_test;

// Keys 2 and 0 with K = 7 leave most of C empty, so the rows show that C has K entries and doesn't
// stop after the largest key, 2, as it would without --range.
TEST(Walkthrough, CountsOverTheRangeGivenWithRange) {
  // The value may follow as the next argument or after an equals sign. Both spellings must give
  // the same rows.
  for (const auto& args : {std::vector<std::string>{"--range", "7", "2", "0"},
                           std::vector<std::string>{"--range=7", "2", "0"}}) {
    // The first argument differs between the two spellings, so it is enough to tell which one
    // failed.
    SCOPED_TRACE(args[0]);
    const Outcome run = walk(args);
    ASSERT_EQ(run.status, 0) << run.err;
    // C[0] and C[2] are 1 because 0 and 2 each occur once. The running sum then goes 1, 1, 2 and
    // stays at 2, the number of keys, up to C[6].
    EXPECT_EQ(row(run.out, "count C[v]"), (Numbers{1, 0, 1, 0, 0, 0, 0}));
    EXPECT_EQ(row(run.out, "sum C[v]"), (Numbers{1, 1, 2, 2, 2, 2, 2}));
  }
}

// The expected keys are drawn here with std::rand instead of being written out, because the
// sequence that follows a seed differs between C libraries.
TEST(Walkthrough, DrawsTheDemonstrationsKeysFromASeed) {
  // This must stay equal to the seed passed as text to the run and to the one sought in its output
  // below.
  constexpr unsigned kSeed = 12345;
  const Outcome run = walk({"--seed", "12345"});
  ASSERT_EQ(run.status, 0) << run.err;
  // Seeding comes after the run and right before the draws, so nothing else can advance the
  // generator between the seed and the first expected key.
  std::srand(kSeed);
  Numbers drawn;
  // Twenty draws, each reduced modulo 20 to 0..19, in the order in which the key row must show
  // them. An extra or missing call to std::rand would shift the keys after it.
  for (int i = 0; i < 20; ++i) {
    drawn.push_back(static_cast<std::uint32_t>(std::rand() % 20));
  }
  EXPECT_EQ(row(run.out, "key A[j]"), drawn);
  // The count row has 20 entries even when 19 is not drawn, so K here doesn't depend on the
  // largest key, as it does for keys typed without --range.
  EXPECT_EQ(row(run.out, "count C[v]").size(), 20u) << "K is 20, as the "
                                                       "demonstration sorts";
  EXPECT_NE(run.out.find("with seed 12345."), std::string::npos);
}

// Both limits are reached at once: 100 keys and K = 100, with 99 as the largest key. The table of
// refusals below holds the other side: 101 keys, --range 101 and key 100.
TEST(Walkthrough, TakesTheLargestKeysAndRange) {
  std::vector<std::string> args{"--range", "100"};
  // The keys go in as 99, 98, down to 0, so an input that was merely copied would not pass as
  // sorted.
  for (int i = 0; i < 100; ++i) args.push_back(std::to_string(99 - i));
  const Outcome run = walk(args, false, 100000);  // unfolded
  ASSERT_EQ(run.status, 0) << run.err;
  Numbers ascending;
  for (std::uint32_t v = 0; v < 100; ++v) ascending.push_back(v);
  EXPECT_EQ(row(run.out, "sorted A"), ascending);
  // One placement is shown for each key, so none of the hundred steps may be dropped or shortened.
  EXPECT_EQ(placements(run.out).size(), 100u);
}

// The rows also fix which problem is told when a line has several. With --range 2 and keys 9 and
// -3, the negative key is named although 9 comes first and is too large. With --range 50 and key
// 150, the overall limit of 100 is named, not the 50. With --range 5 and keys 7, 9 and 2, the
// largest key is named, not the first that fails.
TEST(Walkthrough, RejectsBadInputWithOneLineAndStatusTwo) {
  // One key over the limit of 100. Each key is valid by itself, so their number is the only
  // problem left to tell.
  const std::vector<std::string> tooMany(101, "1");
  // Form is judged before size: 99999999999x is not a decimal integer, though its digits alone
  // would not fit. Size in 32 bits comes before sign: 4294967296 is 2^32 and -2147483649 is one
  // below the smallest signed value, so both do not fit, while -1 fits and is told as negative.
  const struct {
    std::vector<std::string> args;
    // Only a part of the message is compared, so a row may stop early, as the one for fifty sevens
    // does after the shortened key.
    std::string problem;
  } cases[] = {
      {{"3", "x"}, "key 'x' is not a decimal integer"},
      {{"1.5"}, "key '1.5' is not a decimal integer"},
      {{"+1"}, "key '+1' is not a decimal integer"},
      {{""}, "key '' is not a decimal integer"},
      {{"4294967296"}, "key '4294967296' does not fit in 32 bits"},
      {{"-2147483649"}, "key '-2147483649' does not fit in 32 bits"},
      // Keys that no K takes, or not the K given: said with how to mend.
      {{"--range", "3", "1", "3"},
       "key 3 is too large for --range 3, which takes keys 0..2: --range 4 "
       "or more takes it, and without --range K is the largest key + 1"},
      {{"--range", "5", "7", "9", "2"},
       "key 9 is too large for --range 5, which takes keys 0..4: --range 10 "
       "or more takes it"},
      {{"2", "-1"}, "key -1 is negative: keys are whole numbers from 0"},
      {{"2", "-5", "3"}, "key -5 is negative: keys are whole numbers from 0"},
      {{"--range", "2", "9", "-3"}, "key -3 is negative"},
      {{"100"}, "key 100 is too large: K is at most 100, so keys go up to 99"},
      {{"--range", "50", "3", "150"}, "key 150 is too large: K is at most 100"},
      {{"--range", "0", "0"}, "--range takes a whole number from 1 to 100"},
      {{"--range", "101", "0"}, "--range takes a whole number from 1 to 100"},
      {{"--range=abc", "0"}, "--range takes a whole number from 1 to 100"},
      // A radix run takes keys of up to three digits, and K up to 1000,
      // whichever comes first on the line.
      {{"--radix", "5", "1000"},
       "key 1000 is too large: K is at most 1000, so keys go up to 999"},
      {{"--range", "1001", "--radix", "1"},
       "--range takes a whole number from 1 to 1000"},
      {{"--range", "500", "1"}, "--range takes a whole number from 1 to 100"},
      {{"--radix", "--range", "20", "25"},
       "key 25 is too large for --range 20"},
      {{"99999999999x"}, "key '99999999999x' is not a decimal integer"},
      {{"12-3"}, "key '12-3' is not a decimal integer"},
      {{"-"}, "key '-' is not a decimal integer"},
      // Drawn keys lie in 0..19: a smaller range is refused before drawing.
      {{"--range", "5", "--seed", "7"},
       "--range 5 is too small for drawn keys, which lie in 0..19"},
      {tooMany, "at most 100 keys, not 101"},
      {{"--sort", "1"}, "unknown option '--sort'"},
      {{"--x\ny"}, "unknown option '--x?y'"},
      {{std::string(50, '7')},
       "key '" + std::string(40, '7') + "...' does not"},
      {{"-x"}, "unknown option '-x'"},
      {{"1", "--range"}, "option --range needs a value"},
      {{"--seed"}, "option --seed needs a value"},
      {{"--seed", "-1"}, "--seed takes a whole number from 0 to 4294967295"},
      {{"--seed", "4294967296"}, "--seed takes a whole number from 0 to"},
      {{"--seed", "12ab"}, "--seed takes a whole number from 0 to"},
      {{"1", "--html"}, "option --html needs a value"},
      {{"--html=", "1"}, "--html needs a file name"},
      {{"--practice", "--html", "p.html", "1"}, "leave out --html"},
      // What would be ignored without a word is refused instead.
      {{"--seed", "5", "1", "2", "3"},
       "--seed draws the keys: leave it out, or leave out the keys"},
      {{"--html", "a.html", "--html", "b.html", "1"},
       "--html is given twice: give it once"},
      {{"--range=3", "1", "--range", "4"}, "--range is given twice"},
      {{"--seed", "1", "--seed=2"}, "--seed is given twice"},
      {{"--lang", "cs", "--lang", "en", "1"}, "--lang is given twice"},
  };
  for (const auto& c : cases) {
    std::string joined;
    // The quotes keep an empty argument visible in the trace and show where an argument with odd
    // characters ends.
    for (const auto& arg : c.args) joined += "'" + arg + "' ";
    // The row with 101 keys would otherwise add about 400 characters to each failure.
    SCOPED_TRACE(joined.substr(0, 60));
    const Outcome run = walk(c.args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    // A reverse search from position 0 can match only at the very start, so 0 means that the text
    // begins with the program's name.
    EXPECT_EQ(run.err.rfind("counting_sort_walkthrough: ", 0), 0u) << run.err;
    EXPECT_NE(run.err.find(c.problem), std::string::npos) << run.err;
    // This holds even for the option with a line break inside, because the message shows that
    // character as a question mark.
    EXPECT_EQ(linesOf(run.err).size(), 1u) << run.err;
    EXPECT_EQ(run.err.back(), '\n');
  }
}

// The K that a refusal names takes the keys, and so does no K at all: the
// largest key + 1.
TEST(Walkthrough, TakesKeysWithTheRangeThatItsRefusalNames) {
  // Both 7 and 5 are too large for K = 4. The message must go by the largest, 7 + 1 = 8: advice
  // based on 5 would name --range 6, which still refuses 7.
  const Outcome refused = walk({"--range", "4", "3", "7", "0", "5"});
  ASSERT_EQ(refused.status, 2);
  EXPECT_NE(refused.err.find("key 7 is too large for --range 4, which takes "
                             "keys 0..3: --range 8 or more takes it"),
            std::string::npos)
      << refused.err;
  // The empty list stands for leaving --range out, the other way that the message offers.
  for (const auto& args :
       {std::vector<std::string>{"--range", "8"}, std::vector<std::string>{}}) {
    std::vector<std::string> mended = args;
    for (const char* key : {"3", "7", "0", "5"}) mended.push_back(key);
    const Outcome run = walk(mended);
    ASSERT_EQ(run.status, 0) << run.err;
    // K is 8 both times, once from the option and once from the largest key, 7 + 1.
    EXPECT_NE(run.out.find("(K = 8)"), std::string::npos) << run.out;
  }
}

// Drawn keys lie in 0..19, so any range of 20 or more holds them.
TEST(Walkthrough, DrawsKeysForARangeThatHoldsThem) {
  // 20 is the smallest range that takes a drawn 19, and 100 is the largest allowed outside a radix
  // run. A range of 5 with a seed is among the refusals above.
  for (const char* range : {"20", "100"}) {
    SCOPED_TRACE(range);
    const Outcome run = walk({"--range", range, "--seed", "7"});
    EXPECT_EQ(run.status, 0) << run.err;
    // The K given must replace the 20 used when keys are drawn without --range.
    EXPECT_NE(run.out.find(std::string("K = ") + range), std::string::npos)
        << run.out.substr(0, 400);
  }
}

// What a message or the page's JSON shows of an argument is valid UTF-8,
// cut at a character boundary, whatever bytes the argument holds.
TEST(Walkthrough, ShowsArgumentsAsValidUtf8) {
  // 37 bytes place the limit of 40 inside a two-byte character: the first é ends at byte 39, and
  // the second would end at 41.
  const std::string a37(37, 'a');
  // The limit counts bytes of the argument, not of the text shown. In the last row the byte 80 and
  // 39 letters make up the 40, although that byte alone is shown as four characters. Exactly 40
  // bytes stay whole, and the dots appear from 41 on.
  const struct {
    std::string arg, shown;
  } shown[] = {
      {"abc", "'abc'"},
      {std::string(40, '7'), "'" + std::string(40, '7') + "'"},
      {std::string(41, '7'), "'" + std::string(40, '7') + "...'"},
      // 37 + 2 bytes fit in 40, a second "é" would not: cut before it.
      {a37 + "\xc3\xa9\xc3\xa9", "'" + a37 + "\xc3\xa9...'"},
      {"\xf0\x9f\x98\x80 \xe2\x82\xac", "'\xf0\x9f\x98\x80 \xe2\x82\xac'"},
      {"x\ny\x7f", "'x?y?'"},
      // Latin-1, a cut sequence, an overlong form, a surrogate: escaped.
      {"caf\xe9", "'caf\\xe9'"},
      {"\xe2\x82", "'\\xe2\\x82'"},
      {"\xc0\xaf", "'\\xc0\\xaf'"},
      {"\xed\xa0\x80", "'\\xed\\xa0\\x80'"},
      {"\xf4\x90\x80\x80", "'\\xf4\\x90\\x80\\x80'"},
      {"\x80" + std::string(45, 'b'), "'\\x80" + std::string(39, 'b') + "...'"},
  };
  for (const auto& c : shown) {
    SCOPED_TRACE(c.arg);
    EXPECT_EQ(asShown(c.arg), c.shown);
  }
  const struct {
    std::string text, json;
  } json[] = {
      {"plain", "\"plain\""},
      {"a\"b\\c", "\"a\\\"b\\\\c\""},
      {"<&>", "\"\\u003c\\u0026\\u003e\""},
      {"\x01\n", "\"\\u0001\\u000a\""},
      {"\xc3\xa9\xe2\x82\xac", "\"\xc3\xa9\xe2\x82\xac\""},
      {"\xff", "\"\\\\xff\""},
      {"a\xc3", "\"a\\\\xc3\""},
  };
  for (const auto& c : json) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(jsonString(c.text), c.json);
  }
}

// Help wins over the rest of the line: the key before it is not sorted, and the unknown option
// after it, which would otherwise give status 2, is not reported.
TEST(Walkthrough, PrintsUsageForHelp) {
  for (const char* help : {"--help", "-h"}) {
    const Outcome run = walk({"3", help, "--bogus"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out.rfind("Usage: counting_sort_walkthrough [--range K]", 0),
              0u)
        << run.out;
    // Help that was asked for is a result, so it goes to standard output and leaves standard error
    // empty.
    EXPECT_EQ(run.err, "");
  }
}

// The version that the Windows resources and the package's name carry.
TEST(Walkthrough, PrintsItsNameAndVersion) {
  // As with help, the key before and the unknown option after must not matter.
  const Outcome run = walk({"3", "--version", "--bogus"});
  EXPECT_EQ(run.status, 0);
  // The whole output is compared, so nothing may be printed besides this one line.
  EXPECT_EQ(run.out,
            std::string("counting_sort_walkthrough ") + CSORT_VERSION + "\n");
  EXPECT_EQ(run.err, "");
  // The match covers the whole string: 1.2.3 passes, while 1.2 or 1.2.3-beta does not.
  EXPECT_TRUE(std::regex_match(CSORT_VERSION, std::regex(R"(\d+\.\d+\.\d+)")))
      << CSORT_VERSION;
}

TEST(LanguageChoice, IsChosenWithLangOverTheEnvironments) {
  const std::vector<std::string> keys{"1", "0"};
  // The options are taken by value so that the keys can be appended to them and the result
  // returned as one complete command line.
  const auto with = [&keys](std::vector<std::string> args) {
    args.insert(args.end(), keys.begin(), keys.end());
    return args;
  };
  // The first two rows leave --lang out and follow the environment. The others set --lang against
  // an environment that asks for the other language, so a pass can't come from the environment.
  const struct {
    std::vector<std::string> args;
    Language asked;  // by the environment
    bool czech;
  } cases[] = {
      {with({}), Language::en, false},
      {with({}), Language::cs, true},
      {with({"--lang", "cs"}), Language::en, true},
      {with({"--lang=cs"}), Language::en, true},
      {with({"--lang", "en"}), Language::cs, false},
      {with({"--lang=en"}), Language::cs, false},
      {with({"--practice", "--lang", "cs"}), Language::en, true},
  };
  for (const auto& c : cases) {
    std::string joined;
    for (const auto& arg : c.args) joined += arg + " ";
    SCOPED_TRACE(joined + "asked " + languageCode(c.asked));
    // The width of 80 is spelled out only because the environment's language comes after it in the
    // parameter list.
    const Outcome run = walk(c.args, false, 80, c.asked);
    ASSERT_EQ(run.status, 0) << run.err;
    // Both headings are looked for in every run: one must be there and the other must not, so
    // output that mixes the languages or has neither heading fails.
    EXPECT_EQ(run.out.find("Třídění počítáním: 2 klíče") != std::string::npos,
              c.czech)
        << run.out;
    EXPECT_EQ(run.out.find("Counting sort of 2 keys") != std::string::npos,
              !c.czech)
        << run.out;
  }
}

// Usage errors in Czech: --lang anywhere but after "--" decides, also for a
// problem before it; a --lang that names no language is a problem told in
// the language the environment asks for.
TEST(LanguageChoice, TellsUsageErrorsAndHelpInItsLanguage) {
  // The language has to be settled before the first problem is told, as the row with --bogus ahead
  // of --lang=cs shows. After a bare -- the word --lang is a key, so it is refused as one, in the
  // environment's language.
  const struct {
    std::vector<std::string> args;
    Language asked;
    int status;
    std::string expected;  // all of standard error, or the start of output
  } cases[] = {
      {{"--lang", "cs", "3", "x"},
       Language::en,
       2,
       "counting_sort_walkthrough: klíč 'x' není celé číslo v desítkovém "
       "zápisu (viz --help)\n"},
      {{"--bogus", "--lang=cs"},
       Language::en,
       2,
       "counting_sort_walkthrough: neznámá volba '--bogus' (viz --help)\n"},
      {{"--range", "0", "1"},
       Language::cs,
       2,
       "counting_sort_walkthrough: --range očekává celé číslo od 1 do 100, "
       "ne '0' (viz --help)\n"},
      {{"--lang", "cs", "--practice", "--html", "p.html", "1"},
       Language::en,
       2,
       "counting_sort_walkthrough: --practice se ptá zde, ne na stránce: "
       "vynechte --html (viz --help)\n"},
      {{"--lang", "cs", "101"},
       Language::en,
       2,
       "counting_sort_walkthrough: klíč 101 je příliš velký: K je nejvýše "
       "100, a klíče tedy nejvýše 99 (viz --help)\n"},
      {{"--lang", "cs", "2", "-5", "3"},
       Language::en,
       2,
       "counting_sort_walkthrough: klíč -5 je záporný: klíče jsou celá čísla "
       "od 0 (viz --help)\n"},
      {{"--range", "3", "1", "3"},
       Language::cs,
       2,
       "counting_sort_walkthrough: klíč 3 je pro --range 3 příliš velký, "
       "--range 3 pojme klíče 0..2: pojme ho --range 4 nebo větší a bez "
       "--range je K největší klíč + 1 (viz --help)\n"},
      {{"--lang", "de", "1"},
       Language::en,
       2,
       "counting_sort_walkthrough: --lang takes cs or en, not 'de' (see "
       "--help)\n"},
      {{"--lang", "de", "1"},
       Language::cs,
       2,
       "counting_sort_walkthrough: --lang očekává cs nebo en, ne 'de' (viz "
       "--help)\n"},
      {{"--forward=begin", "1"},
       Language::en,
       2,
       "counting_sort_walkthrough: --forward takes end or start, not 'begin' "
       "(see --help)\n"},
      {{"--forward=", "1"},
       Language::cs,
       2,
       "counting_sort_walkthrough: --forward očekává end nebo start, ne '' "
       "(viz --help)\n"},
      {{"--lang=", "1"},
       Language::en,
       2,
       "counting_sort_walkthrough: --lang takes cs or en, not '' (see "
       "--help)\n"},
      {{"1", "--lang"},
       Language::cs,
       2,
       "counting_sort_walkthrough: volba --lang potřebuje hodnotu (viz "
       "--help)\n"},
      {{"--", "--lang", "cs"},
       Language::en,
       2,
       "counting_sort_walkthrough: key '--lang' is not a decimal integer "
       "(see --help)\n"},
      {{"--help", "--lang", "cs"},
       Language::en,
       0,
       "Použití: counting_sort_walkthrough [--range K] [--seed S] [--html "
       "SOUBOR]\n"},
      {{"-h"}, Language::cs, 0, "Použití: counting_sort_walkthrough"},
  };
  for (const auto& c : cases) {
    std::string joined;
    for (const auto& arg : c.args) joined += "'" + arg + "' ";
    SCOPED_TRACE(joined + "asked " + languageCode(c.asked));
    const Outcome run = walk(c.args, false, 80, c.asked);
    EXPECT_EQ(run.status, c.status);
    // An error is compared in full, with its closing hint at --help, so a part left untranslated
    // would show. Help is long, so only its start and its entry for --lang are checked.
    if (c.status == 2) {
      EXPECT_EQ(run.out, "");
      EXPECT_EQ(run.err, c.expected);
    } else {
      EXPECT_EQ(run.out.rfind(c.expected, 0), 0u) << run.out;
      EXPECT_NE(run.out.find("  --lang L "), std::string::npos);
      EXPECT_EQ(run.err, "");
    }
  }
}

}  // namespace
