// The walkthrough as text: its tables for a worked example computed by hand,
// tables folded to fit a width, its order of placement, colour, Czech; and
// practice, asked and judged step by step.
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

#include "walkthrough/cli/command_line.h"
#include "walkthrough/support.h"
#include "walkthrough/words/language.h"
#include "walkthrough/words/utf8.h"
#include "walkthrough_cs_file.h"

namespace {

using namespace walkthrough;
using namespace walkthrough_test;

// Worked by hand: A = 3 1 4 1 0 2, so K = 5 by default.
//   counts         C = 1 2 1 1 1
//   prefix sums    C = 1 3 4 5 6
//   j=5 key 2 takes B[4], C = 1 3 3 5 6;  j=4 key 0 takes B[1], C = 0 3 3 5 6
//   j=3 key 1 takes B[3], C = 0 2 3 5 6;  j=2 key 4 takes B[6], C = 0 2 3 5 5
//   j=1 key 1 takes B[2], C = 0 1 3 5 5;  j=0 key 3 takes B[5], C = 0 1 3 4 5
//   so B = 0 1 1 2 3 4 holds the keys from j = 4 1 3 5 0 2
TEST(Walkthrough, ShowsEveryTableOfAWorkedExample) {
  const Outcome run = walk({"3", "1", "4", "1", "0", "2"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const std::string& out = run.out;

  EXPECT_NE(out.find("(K = 5)"), std::string::npos) << out;
  EXPECT_EQ(row(out, "position j"), (Numbers{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(row(out, "key A[j]"), (Numbers{3, 1, 4, 1, 0, 2}));
  EXPECT_EQ(row(out, "count C[v]"), (Numbers{1, 2, 1, 1, 1}));
  EXPECT_EQ(row(out, "sum C[v]"), (Numbers{1, 3, 4, 5, 6}));
  const std::vector<PlacementLine> expected = {
      {5, 2, 4, {1, 3, 3, 5, 6}}, {4, 0, 1, {0, 3, 3, 5, 6}},
      {3, 1, 3, {0, 2, 3, 5, 6}}, {2, 4, 6, {0, 2, 3, 5, 5}},
      {1, 1, 2, {0, 1, 3, 5, 5}}, {0, 3, 5, {0, 1, 3, 4, 5}},
  };
  EXPECT_EQ(placements(out), expected);
  EXPECT_EQ(row(out, "position p"), (Numbers{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(row(out, "B[p]"), (Numbers{0, 1, 1, 2, 3, 4}));
  // B[2] and B[3], the two 1s, came from j = 1 and j = 3: order kept.
  EXPECT_EQ(row(out, "from j"), (Numbers{4, 1, 3, 5, 0, 2}));
  EXPECT_EQ(row(out, "sorted A"), (Numbers{0, 1, 1, 2, 3, 4}));
  // One header of values over each count table.
  EXPECT_EQ(rows(out, "value v"),
            (std::vector<Numbers>(3, Numbers{0, 1, 2, 3, 4})));
}

// A table too wide for the width goes on in blocks of columns, each with its
// row labels: joined up again, the blocks give every column once, in order,
// and no line is wider than the width.
TEST(Walkthrough, FoldsWideTablesIntoBlocksThatFit) {
  std::vector<std::string> hundred{"--range", "100"};
  for (int key = 99; key >= 0; --key) hundred.push_back(std::to_string(key));
  std::vector<std::string> sixteen{"--range", "40"};
  for (int key = 39; key >= 9; key -= 2) sixteen.push_back(std::to_string(key));
  const struct {
    const char* name;
    std::vector<std::string> args;
  } inputs[] = {
      {"worked example", {"3", "1", "4", "1", "0", "2"}},
      {"the demonstration's draw", {"--seed", "7"}},
      {"16 keys, K = 40", sixteen},
      {"100 keys, K = 100", hundred},
  };
  for (const auto& input : inputs) {
    const Outcome wide = walk(input.args, false, 100000);
    ASSERT_EQ(wide.status, 0) << wide.err;
    std::size_t widest = 0;
    for (const std::string& line : linesOf(wide.out)) {
      widest = std::max(widest, line.size());
    }
    for (const std::size_t width : {30u, 40u, 59u, 80u, 100u, 143u}) {
      SCOPED_TRACE(std::string(input.name) + ", width " +
                   std::to_string(width));
      const Outcome run = walk(input.args, false, width);
      ASSERT_EQ(run.status, 0) << run.err;
      if (width >= widest) {
        EXPECT_EQ(run.out, wide.out);
        continue;
      }
      for (const std::string& line : linesOf(run.out)) {
        EXPECT_LE(line.size(), width) << line;
      }
      EXPECT_EQ(joinedRows(run.out), joinedRows(wide.out));
      EXPECT_EQ(proseOf(run.out), proseOf(wide.out));
      // Blocks as even as can be: within a table, their sizes differ by one
      // at most.
      std::map<std::string, std::vector<std::size_t>> sizes;
      for (const auto& [label, numbers] : tableLines(run.out)) {
        if (label.rfind("j=", 0) == 0) sizes[label].push_back(numbers.size());
      }
      for (const auto& [label, blocks] : sizes) {
        const auto [small, large] =
            std::minmax_element(blocks.begin(), blocks.end());
        EXPECT_LE(*large - *small, 1u) << label;
      }
    }
  }
}

// Too narrow for even one column with its label: one column a block.
TEST(Walkthrough, PutsOneColumnInABlockWhenNoneFits) {
  const Outcome run = walk({"2", "0", "1"}, false, 5);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(rows(run.out, "key A[j]"), (std::vector<Numbers>{{2}, {0}, {1}}));
  EXPECT_EQ(rows(run.out, "from j"), (std::vector<Numbers>{{1}, {2}, {0}}));
}

// Equal keys are placed from the last to the first, each one position lower
// than the one after it, so B holds them in their input order.
TEST(Walkthrough, PlacesEqualKeysSoThatTheyKeepTheirOrder) {
  const Outcome run = walk({"2", "1", "2", "0", "2", "1"});
  ASSERT_EQ(run.status, 0) << run.err;
  const auto steps = placements(run.out);
  ASSERT_EQ(steps.size(), 6u);
  std::vector<std::uint32_t> jOrder, positionsOfTwo;
  for (const PlacementLine& step : steps) {
    jOrder.push_back(step.j);
    if (step.key == 2) positionsOfTwo.push_back(step.position);
  }
  EXPECT_EQ(jOrder, (std::vector<std::uint32_t>{5, 4, 3, 2, 1, 0}));
  // The 2s stand at j = 4, 2, 0 and take B[6], B[5], B[4].
  EXPECT_EQ(positionsOfTwo, (std::vector<std::uint32_t>{6, 5, 4}));
}

// --forward places from the first key to the last: where a plain forward
// counting sort puts each key, so that equal keys come out reversed and
// "from j" descends among them; the wrap-up names the stable run. Without
// it, nothing of this is said. In each language.
TEST(Walkthrough, PlacesForwardWhenAskedAndSaysWhatThatBreaks) {
  const std::vector<std::uint32_t> keys{2, 5, 3, 0, 2, 3, 0, 3};
  std::vector<std::uint32_t> counts(6, 0), position(keys.size()),
      from(keys.size());
  for (const auto key : keys) ++counts[key];
  for (std::size_t v = 1; v < counts.size(); ++v) counts[v] += counts[v - 1];
  for (std::uint32_t j = 0; j < keys.size(); ++j) {
    position[j] = counts[keys[j]]--;
    from[position[j] - 1] = j;
  }
  const std::vector<std::string> args{"--forward", "2", "5", "3", "0",
                                      "2",         "3", "0", "3"};
  const struct {
    Language language;
    const char* fromLabel;
    const char* wrapUp;
  } cases[] = {
      {Language::en, "from j", "equal keys came out in reverse order"},
      {Language::cs, "z j", "vyšly stejné klíče v obráceném pořadí"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(languageCode(c.language));
    const Outcome run = walk(args, false, 1000, c.language);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(row(run.out, c.fromLabel), from);
    EXPECT_NE(run.out.find(c.wrapUp), std::string::npos);
    const Outcome stable =
        walk({args.begin() + 1, args.end()}, false, 1000, c.language);
    EXPECT_EQ(stable.out.find(c.wrapUp), std::string::npos);
    EXPECT_NE(row(stable.out, c.fromLabel), from);
  }
  // The placements' lines, j up from 0 (their words are English here).
  const auto steps = placements(walk(args).out);
  ASSERT_EQ(steps.size(), keys.size());
  for (std::uint32_t j = 0; j < keys.size(); ++j) {
    EXPECT_EQ(steps[j].j, j);
    EXPECT_EQ(steps[j].position, position[j]) << "j=" << j;
  }
  // The textbook's example, as the oracle above places it.
  EXPECT_EQ(position, (Numbers{4, 8, 7, 2, 3, 6, 1, 5}));
}

// --forward=start turns the sums into start positions, the keys less than v
// plus one, as a table of their own, then places from the first key to the
// last counting up: where the sort's own backward walk puts every key, "from
// j" ascending among equal keys. --forward=end is --forward. In each
// language.
TEST(Walkthrough, PlacesForwardFromStartPositionsAndKeepsTheOrder) {
  const std::vector<std::int32_t> keys{2, 5, 3, 0, 2, 3, 0, 3};
  std::vector<std::uint32_t> starts(6), position(keys.size()),
      from(keys.size());
  for (std::int32_t v = 0; v < 6; ++v) {
    starts[static_cast<std::size_t>(v)] =
        1 + static_cast<std::uint32_t>(
                std::count_if(keys.begin(), keys.end(),
                              [v](std::int32_t key) { return key < v; }));
  }
  EXPECT_EQ(starts, (Numbers{1, 3, 3, 5, 8, 8}));
  std::vector<std::uint32_t> next = starts;
  for (std::uint32_t j = 0; j < keys.size(); ++j) {
    position[j] = next[static_cast<std::size_t>(keys[j])]++;
    from[position[j] - 1] = j;
  }
  std::vector<std::string> args{"--forward=start"};
  for (const auto key : keys) args.push_back(std::to_string(key));
  const struct {
    Language language;
    const char* startsLabel;
    const char* fromLabel;
    const char* wrapUp;
  } cases[] = {
      {Language::en, "start C[v]", "from j", "equal keys kept their order"},
      {Language::cs, "začátek C[v]", "z j", "si stejné klíče zachovaly pořadí"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(languageCode(c.language));
    const Outcome run = walk(args, false, 1000, c.language);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(row(run.out, c.startsLabel), starts);
    EXPECT_EQ(row(run.out, c.fromLabel), from);
    EXPECT_NE(run.out.find(c.wrapUp), std::string::npos);
    EXPECT_NE(run.out.find("3n + 2K = 36"), std::string::npos);
  }
  const auto steps = placements(walk(args).out);
  ASSERT_EQ(steps.size(), keys.size());
  for (std::uint32_t j = 0; j < keys.size(); ++j) {
    EXPECT_EQ(steps[j].j, j);
    EXPECT_EQ(steps[j].position, position[j]) << "j=" << j;
  }
  // The textbook's example: every key where the backward walk puts it.
  EXPECT_EQ(position, (Numbers{3, 8, 5, 1, 4, 6, 2, 7}));
  args[0] = "--forward=end";
  std::vector<std::string> plainForward = args;
  plainForward[0] = "--forward";
  EXPECT_EQ(walk(args).out, walk(plainForward).out);
}

// The wrap-up weighs the work against merge sort's n log2 n comparisons and
// as many moves: for 5 keys with K = 100, 219 writes against about 24, and
// says that counting sort is the wrong choice there; for 100 keys with
// K = 100, 599 writes against about 1328, the other way. In each language.
TEST(Walkthrough, SaysWhenNotToUseIt) {
  std::vector<std::string> hundred{"--range", "100"};
  for (int key = 0; key < 100; ++key) hundred.push_back(std::to_string(key));
  const struct {
    std::vector<std::string> args;
    Language language;
    std::vector<std::string> parts;
  } cases[] = {
      {{"--range", "100", "3", "1", "4", "1", "5"},
       Language::en,
       {"4n + 2K - 1 = 219",
        "n log2 n = 12 comparisons and as many moves for n = 5: 24 in all, "
        "far fewer than these 219 writes.",
        "here counting sort is the wrong choice."}},
      {{"--range", "100", "3", "1", "4", "1", "5"},
       Language::cs,
       {"n log2 n = 12krát a stejněkrát přesune klíč pro n = 5: celkem 24, "
        "mnohem méně než těchto 219 zápisů.",
        "tady je třídění počítáním špatná volba."}},
      {hundred,
       Language::en,
       {"for n = 100: 1328 in all, more than these 599 writes"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.size());
    const Outcome run = walk(c.args, false, 1000, c.language);
    ASSERT_EQ(run.status, 0) << run.err;
    std::string flowing = run.out;
    std::replace(flowing.begin(), flowing.end(), '\n', ' ');
    for (const std::string& part : c.parts) {
      EXPECT_NE(flowing.find(part), std::string::npos) << part << "\n"
                                                       << run.out;
    }
  }
  const Outcome many = walk(hundred, false, 1000, Language::en);
  EXPECT_EQ(many.out.find("wrong choice"), std::string::npos);
}

TEST(Walkthrough, MarksThePlacedKeyAndItsCounterOnlyInColour) {
  const Outcome plain = walk({"1", "0", "1"});
  EXPECT_EQ(plain.out.find('\x1b'), std::string::npos);

  const Outcome coloured = walk({"1", "0", "1"}, /*colour=*/true);
  const std::string on = "\x1b[1;7m", off = "\x1b[0m";
  // j=2 places key 1 at B[3]; C goes from 1 3 to 1 2, its counter marked.
  EXPECT_NE(coloured.out.find("  j=2: " + on + "key 1" + off + " -> B[3]  1 " +
                              on + "2" + off + "\n"),
            std::string::npos)
      << coloured.out;
  // Only the placement steps are marked: twice per step, three steps.
  std::size_t marks = 0;
  for (auto at = coloured.out.find(on); at != std::string::npos;
       at = coloured.out.find(on, at + 1)) {
    ++marks;
  }
  EXPECT_EQ(marks, 6u);
}

// The worked example in Czech, as the reader sees it at 80 columns. The file
// is the program's own output, read through:
//   NO_COLOR=1 COLUMNS=80 counting_sort_walkthrough --lang cs 3 1 4 1 0 2
TEST(Walkthrough, WalksThroughTheWorkedExampleInCzech) {
  std::string expected;
  for (const char* piece : kCzechWalkthrough) expected += piece;
  // A checkout may have given the file CRLF line ends.
  expected.erase(std::remove(expected.begin(), expected.end(), '\r'),
                 expected.end());
  const Outcome run =
      walk({"--lang", "cs", "3", "1", "4", "1", "0", "2"}, false, 80);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, expected);
  // The same tables, under Czech labels: only the words differ.
  const Outcome english = walk({"3", "1", "4", "1", "0", "2"});
  EXPECT_EQ(row(run.out, "klíč A[j]"), row(english.out, "key A[j]"));
  EXPECT_EQ(row(run.out, "z j"), row(english.out, "from j"));
  EXPECT_EQ(rows(run.out, "hodnota v").size(), 3u);
}

// A Czech label fills fewer columns than bytes: tables and prose fit the
// width in characters.
TEST(Walkthrough, FitsCzechLinesToTheWidthInCharacters) {
  for (const std::size_t width : {30u, 45u, 80u}) {
    SCOPED_TRACE(width);
    const Outcome run = walk({"--lang", "cs", "--seed", "7"}, false, width);
    ASSERT_EQ(run.status, 0) << run.err;
    for (const std::string& line : linesOf(run.out)) {
      EXPECT_LE(utf8Columns(line), width) << line;
    }
    // The rows of a block hold as many numbers each, so labels padded to
    // one width end them all in one column.
    std::set<std::size_t> ends;
    for (const std::string& line : linesOf(run.out)) {
      if (line.rfind("  ", 0) == 0) {
        ends.insert(utf8Columns(line));
        continue;
      }
      EXPECT_LE(ends.size(), 1u) << "a block before: " << line;
      ends.clear();
    }
  }
}

// --radix: a pass for each digit, each with its digits, its tables and the
// keys it left, as the textbook's example has them; forwards from end
// positions the run ends out of order and says where that began. In each
// language.
TEST(Radix, ShowsEachPassAndWhatItLeft) {
  const std::vector<std::string> keys{"170", "45", "75", "90",
                                      "802", "24", "2",  "66"};
  const struct {
    Language language;
    const char* after;   // the first pass's line, as far as its keys
    const char* digit;   // the label of the digits' row
    const char* sorted;  // how a sorted run ends
    const char* lost;    // how a run out of order ends
  } cases[] = {
      {Language::en, "After pass 1, by the ones digit, A holds: ", "digit",
       "After 3 passes the keys are sorted: 2 24 45 66 75 90 170 802.",
       "The keys are not sorted: 90 stands before 75. Pass 3, by the "
       "hundreds digit, put 90 before 75: both have 0 as that digit, and "
       "pass 2 had left 75 before 90"},
      {Language::cs, "Po průchodu 1 podle číslice jednotek je v A: ", "číslice",
       "Po 3 průchodech jsou klíče setříděné: 2 24 45 66 75 90 170 802.",
       "Klíče nejsou setříděné: 90 stojí před 75. Průchod 3 podle číslice "
       "stovek dal 90 před 75"},
  };
  const std::vector<std::string> left{"170 90 802 2 24 45 75 66",
                                      "802 2 24 45 66 170 75 90",
                                      "2 24 45 66 75 90 170 802"};
  for (const auto& c : cases) {
    SCOPED_TRACE(languageCode(c.language));
    std::vector<std::string> args{"--radix"};
    args.insert(args.end(), keys.begin(), keys.end());
    const Outcome run = walk(args, false, 1000, c.language);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find(std::string(c.after) + left[0] + "\n"),
              std::string::npos)
        << run.out;
    for (const std::string& order : left) {
      EXPECT_NE(run.out.find(": " + order + "\n"), std::string::npos) << order;
    }
    EXPECT_NE(run.out.find(c.sorted), std::string::npos);
    // Each pass's digits: ones, tens, hundreds of the keys it starts from.
    const std::vector<Numbers> digits = rows(run.out, c.digit);
    ASSERT_EQ(digits.size(), 3u);
    EXPECT_EQ(digits[0], (Numbers{0, 5, 5, 0, 2, 4, 2, 6}));
    EXPECT_EQ(digits[1], (Numbers{7, 9, 0, 0, 2, 4, 7, 6}));
    EXPECT_EQ(digits[2], (Numbers{8, 0, 0, 0, 0, 1, 0, 0}));

    args.insert(args.begin(), "--forward");
    const Outcome broken = walk(args, false, 1000, c.language);
    ASSERT_EQ(broken.status, 0) << broken.err;
    EXPECT_NE(broken.out.find(c.lost), std::string::npos) << broken.out;
    EXPECT_EQ(broken.out.find(c.sorted), std::string::npos);
  }
  // Ten counters a pass, whatever the keys: the sums of the ones pass.
  std::vector<std::string> args{"--radix"};
  args.insert(args.end(), keys.begin(), keys.end());
  EXPECT_EQ(rows(walk(args).out, "sum C[v]").front(),
            (Numbers{2, 2, 4, 4, 5, 7, 8, 8, 8, 8}));
}

// Practice on a radix run: every count, sum and placement of every pass is
// asked, by the key's digit, with one score; the questions about why come
// in the first pass, and why each pass must be stable before the second.
// The answers are a textbook radix sort's, worked out here.
TEST(Radix, PractisesEveryPassWithOneScore) {
  const std::vector<std::uint32_t> start{170, 45, 75, 90, 802, 24, 2, 66};
  std::vector<std::uint32_t> keys = start;
  std::vector<std::vector<std::uint32_t>> passes;  // each pass's answers
  for (std::uint32_t weight = 1; weight <= 100; weight *= 10) {
    std::vector<std::uint32_t> answers, counts(10, 0), placed(keys.size());
    const auto digit = [weight](std::uint32_t key) {
      return key / weight % 10;
    };
    for (const auto key : keys) answers.push_back(++counts[digit(key)]);
    for (std::size_t v = 1; v < 10; ++v) {
      answers.push_back(counts[v] += counts[v - 1]);
    }
    for (std::size_t j = keys.size(); j-- > 0;) {
      const std::uint32_t position = counts[digit(keys[j])]--;
      answers.push_back(position);
      placed[position - 1] = keys[j];
    }
    passes.push_back(answers);
    keys = placed;
  }
  // Pass 1's questions about why: after its sums, once the second key of
  // digit 2 is placed (the fourth placement); then before pass 2, why a
  // pass must be stable (choice 1). None on the work: a pass is not the
  // sort.
  std::string lines;
  for (std::size_t p = 0; p < 3; ++p) {
    if (p == 1) lines += "1\n";
    for (std::size_t i = 0; i < passes[p].size(); ++i) {
      if (p == 0 && i == 17) lines += "2\n";
      if (p == 0 && i == 21) lines += "2\n3\n";
      lines += std::to_string(passes[p][i]) + "\n";
    }
  }
  std::vector<std::string> args{"--radix", "--practice"};
  for (const auto key : start) args.push_back(std::to_string(key));
  const Outcome run = walk(args, false, 1000, Language::en, lines);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out.find("Wrong"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("A[1] is 45. What does C[5] become?"),
            std::string::npos);
  EXPECT_NE(run.out.find("Pass 2 sorts by the tens digit. Why must it keep "
                         "keys of an equal tens digit in the order pass 1 "
                         "left them in?"),
            std::string::npos);
  EXPECT_NE(run.out.find("79 of 79 right (counting: 24 of 24; prefix sums: "
                         "27 of 27; placement: 24 of 24; why: 4 of 4)."),
            std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("After 3 passes the keys are sorted: 2 24 45 66 75 "
                         "90 170 802."),
            std::string::npos);
  // The question after the sums, of the digit placed first: 66's ones, 6.
  EXPECT_NE(run.out.find("so C[6] = 8: 8 keys have digit 6 or less"),
            std::string::npos)
      << run.out;

  // A wrong count is told by the digit, and a known mistake named.
  const Outcome wrong = walk(args, false, 1000, Language::en, "1\n2\n");
  EXPECT_NE(wrong.out.find("Wrong: you said 2. C[5] becomes 1: this is the "
                           "first key whose digit is 5."),
            std::string::npos)
      << wrong.out;
}

// Practice on the worked example 3 1 4 1 0 2, answered from standard input.
class Practice : public ::testing::Test {
 protected:
  static Outcome practise(const std::string& answers) {
    std::istringstream in(answers);
    std::ostringstream out, err;
    const int status = runWalkthrough(
        {"--practice", "3", "1", "4", "1", "0", "2"}, in, out, err, Terminal{});
    return {status, out.str(), err.str()};
  }

  // The same in `language`, its lines unwrapped (a terminal 1000 wide).
  static Outcome practiseIn(Language language, const std::string& answers) {
    return walk({"--practice", "3", "1", "4", "1", "0", "2"}, false, 1000,
                language, answers);
  }

  // Each of `parts` stands in `out`.
  static void expectParts(const std::string& out,
                          const std::vector<std::string>& parts) {
    for (const std::string& part : parts) {
      EXPECT_NE(out.find(part), std::string::npos) << part << out;
    }
  }

  // The right answers, from a plain counting sort: each count's new
  // counter, each prefix sum, each placement's position, in order.
  static std::vector<std::uint32_t> rightAnswers() {
    const std::vector<std::uint32_t> keys{3, 1, 4, 1, 0, 2};
    std::vector<std::uint32_t> answers, counts(5, 0);
    for (const auto key : keys) answers.push_back(++counts[key]);
    for (std::size_t v = 1; v < counts.size(); ++v) {
      answers.push_back(counts[v] += counts[v - 1]);
    }
    for (std::size_t j = keys.size(); j-- > 0;) {
      answers.push_back(counts[keys[j]]--);
    }
    return answers;
  }

  // The answers as lines, the first of them the answer to question `from`
  // (0 the first count), with the right choices of the questions about why
  // where they are asked: after the 6 counts and 4 sums, what C[v] holds
  // (2, "v or smaller"); once the second 1 is placed (the fifth placement),
  // which forward placement keeps the order (2, "start positions") and why
  // placement walks backwards (3, "so that equal keys keep their order");
  // after the 6 placements, how much the sort writes (1, "4n + 2K - 1") and
  // how that grows (2, "as n + K").
  static std::string lines(const std::vector<std::uint32_t>& answers,
                           std::size_t from = 0) {
    std::string text;
    for (std::size_t i = from; i < from + answers.size(); ++i) {
      if (i == 10) text += "2\n";
      if (i == 15) text += "2\n3\n";
      text += std::to_string(answers[i - from]) + "\n";
    }
    if (from + answers.size() == 16) text += "1\n2\n";
    return text;
  }

  // The text with its lines joined by spaces: a score however it wraps.
  static std::string oneLine(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
  }

  static std::size_t count(const std::string& text, const std::string& part) {
    std::size_t found = 0;
    for (auto at = text.find(part); at != std::string::npos;
         at = text.find(part, at + 1)) {
      ++found;
    }
    return found;
  }
};

TEST_F(Practice, AllRightGivesTheFullScoreAndTheSortedKeys) {
  const Outcome run = practise(lines(rightAnswers()));
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(count(run.out, "Right."), 21u);
  for (const char* because : {"this is the", "it adds", "last free position"}) {
    EXPECT_EQ(run.out.find(because), std::string::npos) << because;  // no wrong
  }
  EXPECT_NE(run.out.find("A[0] is 3. What does C[3] become?"),
            std::string::npos);
  EXPECT_NE(run.out.find("Where in B does key 1 (the second 1) go?"),
            std::string::npos);
  EXPECT_EQ(row(run.out, "sorted A"), (Numbers{0, 1, 1, 2, 3, 4}));
  EXPECT_NE(oneLine(run.out).find("21 of 21 right (counting: 6 of 6; prefix "
                                  "sums: 4 of 4; placement: 6 of 6; why: 5 of "
                                  "5). "),
            std::string::npos)
      << run.out;
}

TEST_F(Practice, AWrongAnswerIsToldWhatWasRightAndWhy) {
  std::vector<std::uint32_t> answers = rightAnswers();
  answers[3] = 1;   // A[3] = 1 is the second key of value 1
  answers[7] = 9;   // C[2] becomes 4
  answers[12] = 2;  // j = 3 places the second 1 at B[3]
  const Outcome run = practise(lines(answers));
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(count(run.out, "Right."), 18u);
  EXPECT_EQ(count(run.out, "\u2713 Right."), 18u);
  EXPECT_NE(oneLine(run.out).find("18 of 21 right (counting: 5 of 6; prefix "
                                  "sums: 3 of 4; placement: 5 of 6; why: 5 of "
                                  "5)."),
            std::string::npos);
  // The step is shown whatever the answer: the placement's line of the table.
  EXPECT_NE(run.out.find("  j=3: key 1 -> B[3]  0 2 3 5 6\n"),
            std::string::npos);
  // Each verdict in one line, on a terminal wide enough: wrong in words and
  // with its mark, the answer echoed as given (spaces around it left out,
  // its sign and digits as typed), then what was right and why. Without the
  // marks, as in a Windows console, the words alone.
  std::string typed = lines(answers);
  typed.replace(typed.find("\n9\n"), 3, "\n +09\t\n");
  // The first and the last name the known mistake that gives them.
  const std::string verdicts[] = {
      "Wrong: you said 1. That counts from nothing: C[1] already held 1, so it "
      "counts up to 2.",
      "Wrong: you said +09. C[2] becomes 4: it adds C[1] = 3 to its own 1, so "
      "4 keys are 2 or less.",
      "Wrong: you said 2. That is C[1] - 1: B here counts from 1, so the "
      "position is C[1] = 3 itself."};
  for (const bool marks : {true, false}) {
    SCOPED_TRACE(marks);
    std::istringstream in(typed);
    std::ostringstream out, err;
    ASSERT_EQ(
        runWalkthrough({"--practice", "3", "1", "4", "1", "0", "2"}, in, out,
                       err, Terminal{false, 1000, Language::en, marks}),
        0);
    for (const std::string& verdict : verdicts) {
      const std::string line = (marks ? "\u2717 " : "") + verdict + "\n";
      EXPECT_NE(out.str().find("? " + line), std::string::npos) << line;
    }
    EXPECT_NE(out.str().find("Mistakes made most: counting from nothing (1), "
                             "C[v] - 1, as if B began at 0 (1).\n"),
              std::string::npos);
    EXPECT_EQ(count(out.str(), "Wrong: you said"), 3u);
    EXPECT_EQ(count(out.str(), "\u2713"), marks ? 18u : 0u);
    EXPECT_EQ(count(out.str(), "\u2717"), marks ? 3u : 0u);
  }
}

// "?" is Show me: the step is shown with what is right and why, and counts
// as shown, neither right nor wrong; in each language.
TEST_F(Practice, AQuestionMarkShowsTheStepUnscored) {
  const std::vector<std::uint32_t> answers = rightAnswers();
  std::string typed = "?\n" + lines({answers.begin() + 1, answers.end()}, 1);
  typed.replace(typed.find("\n" + std::to_string(answers[7]) + "\n"), 3,
                "\n ? \n");
  const struct {
    Language language;
    std::vector<std::string> parts;
  } cases[] = {
      {Language::en,
       {"What does C[3] become? Shown, not scored: C[3] becomes 1: this is the "
        "first key of value 3.\n",
        "What does C[2] become? Shown, not scored: C[2] becomes 4: it adds "
        "C[1] "
        "= 3 to its own 1, so 4 keys are 2 or less.\n",
        "19 of 21 right, 2 shown (counting: 5 of 6, 1 shown; prefix sums: 3 "
        "of 4, 1 shown; placement: 6 of 6; why: 5 of 5).\n"}},
      {Language::cs,
       {"Jakou hodnotu bude mít C[3]? Ukázáno, bez hodnocení: C[3] bude 1: je "
        "to první klíč s hodnotou 3.\n",
        "19 z 21 správně, ukázáno: 2 (počítání: 5 z 6, ukázáno: 1; prefixové "
        "součty: 3 z 4, ukázáno: 1; umisťování: 6 z 6; proč: 5 z 5).\n"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(languageCode(c.language));
    const Outcome run = practiseIn(c.language, typed);
    ASSERT_EQ(run.status, 0) << run.err;
    expectParts(run.out, c.parts);
    EXPECT_EQ(count(run.out, "\u2717"), 0u);  // nothing wrong
    // Every step shown, as after answers: the placements' table to its end.
    EXPECT_EQ(
        row(run.out, c.language == Language::en ? "sorted A" : "setříděné A"),
        (Numbers{0, 1, 1, 2, 3, 4}));
  }
}

// The questions about why: after the sums and once placement is done, each
// with its choices numbered, answered by number (another number, or none,
// asked again; "?" shows it), and the reason after every verdict. The
// numbers come from a plain counting sort of 3 1 4 1 0 2: the first key
// placed, A[5] = 2, has C[2] = 4 after the sums; 3n + K = 23 steps, n x K
// = 30, n squared 36, n + K = 11.
TEST_F(Practice, AsksWhyWithChoicesAndGivesTheReason) {
  const std::vector<std::uint32_t> keys{3, 1, 4, 1, 0, 2};
  std::uint32_t sumOfFirstPlaced = 0;
  for (const auto key : keys) sumOfFirstPlaced += key <= keys.back() ? 1u : 0u;
  ASSERT_EQ(sumOfFirstPlaced, 4u);
  const std::vector<std::uint32_t> answers = rightAnswers();
  // What C[v] holds: 5, then 1, both wrong (5 asked again); once the second
  // 1 is placed, which forward placement keeps the order: right; why
  // backwards: "?"; how many steps: right.
  std::string typed = lines({answers.begin(), answers.begin() + 10}) + "5\n1\n";
  for (std::size_t i = 10; i < answers.size(); ++i) {
    if (i == 15) typed += "2\n?\n";
    typed += std::to_string(answers[i]) + "\n";
  }
  typed += "1\n2\n";
  const struct {
    Language language;
    std::vector<std::string> parts;
  } cases[] = {
      {Language::en,
       {"The prefix sums are done. What does a counter C[v] hold now?\n"
        "  1. how many keys are equal to v\n"
        "  2. how many keys are v or smaller\n"
        "  3. how many keys are smaller than v\n"
        "  4. where in A the last key of value v stands\n"
        "Your choice, 1 to 4? Answer with the number of a choice, 1 to 4.\n"
        "Your choice, 1 to 4? \u2717 Wrong: you said 1. The answer is 2, how "
        "many keys are v or smaller. Each counter added the one "
        "before it, so C[2] = 4: 4 keys are 2 or less, and the last key of "
        "value 2 goes to B[4].\n",
        "  4. walking forwards would leave positions of B empty\n"
        "Your choice, 1 to 4? Shown, not scored: The answer is 3, so that "
        "equal keys keep their order, at end positions that count down. C[v] "
        "is",
        "Placing from the first key to the last, which positions keep equal "
        "keys in their order?\n"
        "  1. the end positions of the prefix sums, counted down\n"
        "  2. start positions, the keys less than v plus one, counted up\n",
        "How many counters and keys does the whole sort write, for n = 6 keys "
        "and K = 5?\n"
        "  1. 4n + 2K - 1 = 33\n  2. n \u00d7 K = 30\n  3. n\u00b2 = 36\n"
        "  4. n + K = 11\n"
        "Your choice, 1 to 4? \u2713 Right. The answer is 1, 4n + 2K - 1 = 33. "
        "Clearing writes all 5 counters, counting 6, the sums 4, placement 12, "
        "a counter and a key each, and copying 6: 33 in all, 4n + 2K - 1, and "
        "no key compared with another.\n",
        "And as n and K grow, how does that work grow?\n  1. as n \u00d7 K\n"
        "  2. as n + K\n",
        "19 of 21 right, 1 shown (counting: 6 of 6; prefix sums: 4 of 4; "
        "placement: 6 of 6; why: 3 of 5, 1 shown)."}},
      {Language::cs,
       {"Prefixové součty jsou hotové. Co teď udává čítač C[v]?\n"
        "  1. kolik klíčů má hodnotu právě v\n",
        "Vaše volba, 1 až 4? Odpovězte číslem jedné z možností, 1 až 4.\n"
        "Vaše volba, 1 až 4? \u2717 Špatně: odpověděli jste 1. Správná "
        "odpověď je 2, kolik klíčů má hodnotu nejvýše v. Každý čítač "
        "přičetl ten před sebou, takže C[2] = 4: 4 klíče mají hodnotu "
        "nejvýše 2 a poslední klíč s hodnotou 2 půjde na B[4].\n",
        "Nulování zapíše všech 5 čítačů, počítání 6, součty 4, umisťování 12, "
        "po čítači a klíči, a kopírování 6: celkem 33, 4n + 2K - 1, a žádné "
        "dva klíče se neporovnaly.\n",
        "proč: 3 z 5, ukázáno: 1)."}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(languageCode(c.language));
    const Outcome run = practiseIn(c.language, typed);
    ASSERT_EQ(run.status, 0) << run.err;
    expectParts(run.out, c.parts);
  }
}

TEST_F(Practice, AsksAgainForALineThatIsNotAWholeNumber) {
  const std::vector<std::uint32_t> answers = rightAnswers();
  // A line longer than any answer needs is not read whole, nor a number,
  // even when it holds only digits.
  const std::string tooLong = std::string(300, '1') + "\n";
  for (const std::string& notANumber :
       {std::string("x\n"), std::string("\n"), std::string("1.5\n"),
        std::string("1 2\n"), std::string("+-1\n"), tooLong}) {
    SCOPED_TRACE(notANumber.substr(0, 10));
    const Outcome run =
        practise(std::to_string(answers[0]) + "\n" + notANumber +
                 lines({answers.begin() + 1, answers.end()}, 1));
    EXPECT_EQ(count(run.out, "Answer with a whole number."), 1u);
    EXPECT_EQ(count(run.out, "A[1] is 1. What does C[1] become?"), 2u);
    EXPECT_NE(run.out.find("21 of 21 right"), std::string::npos);
  }
  // Spaces around a number, or its sign, are no fault; a number too large
  // for any answer is a wrong one, not an unreadable one.
  EXPECT_NE(practise(" 1 \r\n").out.find("Right."), std::string::npos);
  EXPECT_NE(practise("+1\n").out.find("Right."), std::string::npos);
  const Outcome huge = practise("123456789012345678901234567890\n");
  EXPECT_EQ(count(huge.out, "Answer with a whole number."), 0u);
  EXPECT_NE(huge.out.find("Wrong: you said 123456789012345678901234567890. "
                          "C[3] becomes 1: this is the\nfirst key of value 3."),
            std::string::npos)
      << huge.out;
}

// A stream whose reading fails, as a broken pipe or a device error does.
class FailingInput : public std::streambuf {
 protected:
  int_type underflow() override { throw std::ios_base::failure("read"); }
};

// Answers that cannot be read end practice with one line on standard error
// and status 1, not with a score of nothing as if input had ended.
TEST_F(Practice, AReadErrorIsReportedWithStatusOne) {
  FailingInput failing;
  std::istream in(&failing);
  std::ostringstream out, err;
  const int status =
      runWalkthrough({"--practice", "3", "1"}, in, out, err, Terminal{});
  EXPECT_EQ(status, 1);
  EXPECT_EQ(err.str(),
            "counting_sort_walkthrough: cannot read the answers from "
            "standard input\n");
  EXPECT_EQ(out.str().find(" right"), std::string::npos) << out.str();
}

// The score names the phases that asked; before any answer there is none.
TEST_F(Practice, TheEndOfInputEndsWithTheScoreSoFar) {
  const std::vector<std::uint32_t> answers = rightAnswers();
  const struct {
    std::ptrdiff_t given;
    std::string score;
  } cases[] = {
      {3, "3 of 3 right (counting: 3 of 3)."},
      {8, "8 of 8 right (counting: 6 of 6; prefix sums: 2 of 2)."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.given);
    Outcome run = practise(lines({answers.begin(), answers.begin() + c.given}));
    run.out = oneLine(run.out);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out.find("sorted A"), std::string::npos);
    EXPECT_NE(run.out.find(c.score), std::string::npos) << run.out;
  }
  const Outcome none = practise("");
  EXPECT_EQ(none.status, 0);
  EXPECT_EQ(none.out.find(" right"), std::string::npos) << none.out;
}

TEST_F(Practice, TakesDrawnKeysWithTheirSeedAndRange) {
  std::istringstream in;
  std::ostringstream out, err;
  ASSERT_EQ(runWalkthrough({"--practice", "--seed", "7", "--range", "25"}, in,
                           out, err, Terminal{}),
            0);
  EXPECT_NE(out.str().find("with seed 7.\nCounting sort of 20 keys in the key "
                           "range 0..24 (K = 25)."),
            std::string::npos)
      << out.str();
  EXPECT_EQ(out.str().find(" right"), std::string::npos) << "a score of none";
}

// Practice in Czech on the worked example: its questions, what was right
// and why (with a Czech plural for each count of keys), and the score.
TEST_F(Practice, AsksAndJudgesInCzech) {
  const std::vector<std::string> args{"--lang", "cs", "--practice", "3", "1",
                                      "4",      "1",  "0",          "2"};
  std::vector<std::uint32_t> answers = rightAnswers();
  const Outcome right = walk(args, false, 1000, Language::en, lines(answers));
  ASSERT_EQ(right.status, 0) << right.err;
  EXPECT_EQ(count(right.out, "\u2713 Správně."), 21u);
  EXPECT_NE(right.out.find("A[0] je 3. Jakou hodnotu bude mít C[3]?"),
            std::string::npos);
  EXPECT_NE(right.out.find("Kam v B patří klíč 1 (druhá 1)?"),
            std::string::npos);
  EXPECT_NE(right.out.find("21 z 21 správně (počítání: 6 z 6; prefixové "
                           "součty: 4 z 4; umisťování: 6 z 6; proč: 5 z 5).\n"),
            std::string::npos)
      << right.out;

  answers[3] = 1;  // A[3] = 1 is the second key of value 1
  for (std::size_t sum = 6; sum < 10; ++sum) answers[sum] = 99;
  answers[12] = 2;  // j = 3 places the second 1 at B[3]
  const Outcome wrong =
      walk(args, false, 1000, Language::en, "x\n" + lines(answers));
  ASSERT_EQ(wrong.status, 0) << wrong.err;
  EXPECT_EQ(count(wrong.out, "Odpovězte celým číslem."), 1u);
  for (const char* because : {
           "\u2717 Špatně: odpověděli jste 1. To je počítání od nuly: C[1] už "
           "mělo 1, takže se zvýší na 2.\n",
           "\u2717 Špatně: odpověděli jste 99. C[4] bude 6:",
           "C[1] bude 3: přičte C[0] = 1 ke své hodnotě 2, takže 3 klíče mají "
           "hodnotu nejvýše 1.",
           "C[2] bude 4: přičte C[1] = 3 ke své hodnotě 1, takže 4 klíče mají "
           "hodnotu nejvýše 2.",
           "C[3] bude 5: přičte C[2] = 4 ke své hodnotě 1, takže 5 klíčů má "
           "hodnotu nejvýše 3.",
           "C[4] bude 6: přičte C[3] = 5 ke své hodnotě 1, takže 6 klíčů má "
           "hodnotu nejvýše 4.",
           "\u2717 Špatně: odpověděli jste 2. To je C[1] - 1: B tu počítá od "
           "1, "
           "takže pozice je přímo C[1] = 3.",
           "Nejčastější chyby: počítání od nuly (1), C[v] - 1, jako by B "
           "začínalo 0 (1).",
       }) {
    EXPECT_NE(wrong.out.find(because), std::string::npos) << because;
  }
  EXPECT_NE(wrong.out.find("15 z 21 správně (počítání: 5 z 6; prefixové "
                           "součty: 0 z 4; umisťování: 5 z 6; proč: 5 z 5)."),
            std::string::npos)
      << wrong.out;
}

// Placing forwards from start positions, each start position is asked as a
// sum is, scored on its own, and told by the step's own sentence when wrong.
TEST_F(Practice, AsksStartPositionsWhenPlacementStartsFromThem) {
  // 3 1 4 1 0 2: counts and sums as ever (the question about the sums
  // between them), then C[4] down to C[0] become 6 5 4 2 1; after the
  // fourth placement (the second 1) and before the first copy, the four
  // other questions about why.
  std::string typed = "1\n1\n1\n2\n1\n1\n3\n4\n5\n6\n2\n6\n5\n4\n3\n1\n";
  typed += "5\n2\n6\n3\n2\n3\n1\n4\n1\n2\n";
  std::istringstream in(typed);
  std::ostringstream out, err;
  ASSERT_EQ(runWalkthrough(
                {"--practice", "--forward=start", "3", "1", "4", "1", "0", "2"},
                in, out, err, Terminal{}),
            0)
      << err.str();
  const std::string said = oneLine(out.str());
  EXPECT_NE(said.find("before each count, prefix sum, start position and "
                      "placement"),
            std::string::npos);
  EXPECT_NE(said.find("What does C[4] become? \u2713 Right."),
            std::string::npos);
  EXPECT_NE(said.find("What does C[1] become? \u2717 Wrong: you said 3. C[1] "
                      "becomes C[0] + 1 = 2: 1 key is less than 1, so a key of "
                      "value 1 starts at B[2]."),
            std::string::npos)
      << said;
  EXPECT_NE(said.find("25 of 26 right (counting: 6 of 6; prefix sums: 4 of 4; "
                      "start positions: 4 of 5; placement: 6 of 6; why: 5 of "
                      "5)."),
            std::string::npos)
      << said;
}

// Eleven equal keys: ordinals in words up to the tenth, of a key and of a
// value, and then as numbers, in each language.
TEST_F(Practice, NamesEqualKeysByTheirOrdinals) {
  std::vector<std::string> args{"--practice"};
  args.insert(args.end(), 11, "1");
  // 11 counts and 1 sum, a choice about why, 2 placements, two more
  // choices, 9 placements, two more.
  std::string answers;
  for (int i = 0; i < 12; ++i) answers += "0\n";
  answers += "1\n0\n0\n1\n1\n";
  for (int i = 0; i < 9; ++i) answers += "0\n";
  answers += "1\n2\n";
  const struct {
    Language language;
    std::vector<std::string> parts;
  } cases[] = {
      {Language::en,
       {"C[1] becomes 2: this is the second key of value 1.",
        "C[1] becomes 10: this is the tenth key of value 1.",
        "C[1] becomes 11: this is the 11th key of value 1.",
        "Where in B does key 1 (the 11th 1) go?",
        "Where in B does key 1 (the tenth 1) go?",
        "Where in B does key 1 (the first 1) go?"}},
      {Language::cs,
       {"C[1] bude 2: je to druhý klíč s hodnotou 1.",
        "C[1] bude 10: je to desátý klíč s hodnotou 1.",
        "C[1] bude 11: je to 11. klíč s hodnotou 1.",
        "Kam v B patří klíč 1 (11. 1)?", "Kam v B patří klíč 1 (desátá 1)?",
        "Kam v B patří klíč 1 (první 1)?"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(languageCode(c.language));
    const Outcome run = walk(args, false, 1000, c.language, answers);
    ASSERT_EQ(run.status, 0) << run.err;
    expectParts(run.out, c.parts);
  }
}

}  // namespace
