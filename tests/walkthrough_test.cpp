// The walkthrough as a function: its trace against an oracle, its tables for
// a worked example computed by hand, tables folded to fit a width, its order
// of placement, its seeding and its usage errors; its words in English and
// Czech, and the catalogue they come from.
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
#include "walkthrough/page/trace_json.h"
#include "walkthrough/page/typed_keys.h"
#include "walkthrough/platform/replace_file.h"
#include "walkthrough/trace/trace.h"
#include "walkthrough/words/catalogue.h"
#include "walkthrough/words/language.h"
#include "walkthrough/words/utf8.h"
#include "walkthrough_cs_file.h"

namespace {

using namespace walkthrough;

// Whether this build's page carries its WebAssembly module, as configured.
constexpr bool kPageHasModule = CSORT_PAGE_HAS_MODULE;

using Numbers = std::vector<std::uint32_t>;

struct Outcome {
  int status;
  std::string out;
  std::string err;
};

Outcome walk(const std::vector<std::string>& args, bool colour = false,
             std::size_t width = kDefaultWidth,
             Language language = Language::en,
             const std::string& answers = "") {
  std::istringstream in(answers);
  std::ostringstream out, err;
  const int status =
      runWalkthrough(args, in, out, err, Terminal{colour, width, language});
  return {status, out.str(), err.str()};
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

Numbers numbersIn(const std::string& text) {
  Numbers numbers;
  std::istringstream in(text);
  for (std::uint32_t value; in >> value;) numbers.push_back(value);
  EXPECT_TRUE(in.eof()) << "not only numbers: " << text;
  return numbers;
}

// Table rows as label and numbers, wherever they stand.
std::vector<std::pair<std::string, Numbers>> tableLines(
    const std::string& out) {
  static const std::regex kLine(R"(^  (.*[^ 0-9]) +([0-9 ]+)$)");
  std::vector<std::pair<std::string, Numbers>> found;
  for (const std::string& line : linesOf(out)) {
    std::smatch m;
    if (std::regex_match(line, m, kLine)) {
      found.push_back({m[1], numbersIn(m[2])});
    }
  }
  return found;
}

// The numbers of every table row labelled `label`, in order of appearance.
std::vector<Numbers> rows(const std::string& out, const std::string& label) {
  std::vector<Numbers> found;
  for (const auto& [rowLabel, numbers] : tableLines(out)) {
    if (rowLabel == label) found.push_back(numbers);
  }
  return found;
}

Numbers row(const std::string& out, const std::string& label) {
  const auto found = rows(out, label);
  EXPECT_EQ(found.size(), 1u) << "rows labelled '" << label << "' in\n" << out;
  return found.empty() ? Numbers{} : found[0];
}

struct Placement {
  std::uint32_t j, key, position;
  Numbers counts;  // the whole count table after the step

  bool operator==(const Placement& o) const {
    return j == o.j && key == o.key && position == o.position &&
           counts == o.counts;
  }
};

std::ostream& operator<<(std::ostream& os, const Placement& p) {
  os << "j=" << p.j << " key " << p.key << " -> B[" << p.position << "] C:";
  for (const auto c : p.counts) os << ' ' << c;
  return os;
}

std::vector<Placement> placements(const std::string& out) {
  static const std::regex kStep(
      R"(^  j=(\d+): key (\d+) -> B\[(\d+)\] +(.*)$)");
  std::vector<Placement> steps;
  for (const std::string& line : linesOf(out)) {
    std::smatch m;
    if (!std::regex_match(line, m, kStep)) continue;
    steps.push_back({static_cast<std::uint32_t>(std::stoul(m[1])),
                     static_cast<std::uint32_t>(std::stoul(m[2])),
                     static_cast<std::uint32_t>(std::stoul(m[3])),
                     numbersIn(m[4])});
  }
  return steps;
}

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
  const std::vector<Placement> expected = {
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

// Random keys of many sizes and ranges: every step of the trace must hold
// what a plain count says, and the placements what std::stable_sort of the
// positions says.
TEST(Trace, RecordsEveryStepOfTheSort) {
  std::mt19937 random(2026);
  for (const std::uint32_t range : {1u, 2u, 5u, 20u, 100u}) {
    for (const std::size_t n : {std::size_t{1}, std::size_t{2}, std::size_t{7},
                                std::size_t{20}, std::size_t{100}}) {
      SCOPED_TRACE("K = " + std::to_string(range) +
                   ", n = " + std::to_string(n));
      std::uniform_int_distribution<std::int32_t> draw(
          0, static_cast<std::int32_t>(range) - 1);
      std::vector<std::int32_t> keys(n);
      for (auto& key : keys) key = draw(random);
      const Trace trace = traceCountingSort(keys, range);

      std::vector<std::uint32_t> order(n);
      std::iota(order.begin(), order.end(), 0u);
      std::stable_sort(
          order.begin(), order.end(),
          [&](std::uint32_t a, std::uint32_t b) { return keys[a] < keys[b]; });
      std::vector<std::int32_t> sorted = keys;
      std::sort(sorted.begin(), sorted.end());
      const auto at = [](std::int32_t key) {
        return static_cast<std::size_t>(key);
      };

      EXPECT_EQ(trace.keys, keys);
      EXPECT_EQ(trace.range, range);
      ASSERT_EQ(trace.steps.size(), 3 * n + range);
      auto step = trace.steps.begin();
      // Clearing: every counter zero, whatever the table held before.
      EXPECT_EQ(step->phase, Phase::clear);
      EXPECT_EQ(step->counts, Numbers(range, 0));
      ++step;
      // Counting: after key i, C holds the counts of keys 0 .. i.
      Numbers table(range, 0);
      for (std::uint32_t i = 0; i < n; ++i, ++step) {
        ++table[at(keys[i])];
        EXPECT_EQ(step->phase, Phase::count);
        EXPECT_EQ(step->at, i);
        EXPECT_EQ(step->key, keys[i]);
        EXPECT_EQ(step->counts, table) << "after counting key " << i;
      }
      EXPECT_EQ(trace.counts, table);
      // Prefix sums: after v, C[0 .. v] are partial sums of the counts and
      // C[v + 1 ..] are still counts.
      for (std::uint32_t v = 1; v < range; ++v, ++step) {
        Numbers partial = trace.counts;
        const auto summed =
            partial.begin() + static_cast<std::ptrdiff_t>(v) + 1;
        std::partial_sum(partial.begin(), summed, partial.begin());
        EXPECT_EQ(step->phase, Phase::sum);
        EXPECT_EQ(step->at, v);
        EXPECT_EQ(step->counts, partial) << "after summing up to " << v;
      }
      std::partial_sum(table.begin(), table.end(), table.begin());
      EXPECT_EQ(trace.sums, table);
      // Placement, from the last key to the first.
      for (std::uint32_t j = static_cast<std::uint32_t>(n); j-- > 0; ++step) {
        EXPECT_EQ(step->phase, Phase::place);
        EXPECT_EQ(step->at, j);
        EXPECT_EQ(step->key, keys[j]);
        EXPECT_EQ(step->position, table[at(keys[j])]);
        --table[at(keys[j])];
        EXPECT_EQ(step->counts, table) << "after placing key " << j;
      }
      EXPECT_EQ(trace.placed, sorted);
      EXPECT_EQ(trace.origins, order);
      // Copying back, one key at a time, each from B[i + 1].
      for (std::uint32_t i = 0; i < n; ++i, ++step) {
        EXPECT_EQ(step->phase, Phase::copy);
        EXPECT_EQ(step->at, i);
        EXPECT_EQ(step->position, i + 1);
        EXPECT_EQ(step->key, sorted[i]);
        EXPECT_EQ(step->counts, table);
      }
      EXPECT_EQ(trace.sorted, sorted);
    }
  }
}

// Every label's numbers, all its rows joined in order.
std::map<std::string, Numbers> joinedRows(const std::string& out) {
  std::map<std::string, Numbers> joined;
  for (const auto& [label, numbers] : tableLines(out)) {
    Numbers& all = joined[label];
    all.insert(all.end(), numbers.begin(), numbers.end());
  }
  return joined;
}

// The prose, words only, as it reads whatever the line breaks.
std::string proseOf(const std::string& out) {
  std::string words;
  for (const std::string& line : linesOf(out)) {
    if (line.rfind("  ", 0) == 0) continue;
    std::istringstream in(line);
    for (std::string word; in >> word;) words += word + ' ';
  }
  return words;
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

TEST(Walkthrough, CountsOverTheRangeGivenWithRange) {
  for (const auto& args : {std::vector<std::string>{"--range", "7", "2", "0"},
                           std::vector<std::string>{"--range=7", "2", "0"}}) {
    SCOPED_TRACE(args[0]);
    const Outcome run = walk(args);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(row(run.out, "count C[v]"), (Numbers{1, 0, 1, 0, 0, 0, 0}));
    EXPECT_EQ(row(run.out, "sum C[v]"), (Numbers{1, 1, 2, 2, 2, 2, 2}));
  }
}

// Equal keys are placed from the last to the first, each one position lower
// than the one after it, so B holds them in their input order.
TEST(Walkthrough, PlacesEqualKeysSoThatTheyKeepTheirOrder) {
  const Outcome run = walk({"2", "1", "2", "0", "2", "1"});
  ASSERT_EQ(run.status, 0) << run.err;
  const auto steps = placements(run.out);
  ASSERT_EQ(steps.size(), 6u);
  std::vector<std::uint32_t> jOrder, positionsOfTwo;
  for (const Placement& step : steps) {
    jOrder.push_back(step.j);
    if (step.key == 2) positionsOfTwo.push_back(step.position);
  }
  EXPECT_EQ(jOrder, (std::vector<std::uint32_t>{5, 4, 3, 2, 1, 0}));
  // The 2s stand at j = 4, 2, 0 and take B[6], B[5], B[4].
  EXPECT_EQ(positionsOfTwo, (std::vector<std::uint32_t>{6, 5, 4}));
}

TEST(Walkthrough, DrawsTheDemonstrationsKeysFromASeed) {
  constexpr unsigned kSeed = 12345;
  const Outcome run = walk({"--seed", "12345"});
  ASSERT_EQ(run.status, 0) << run.err;
  std::srand(kSeed);
  Numbers drawn;
  for (int i = 0; i < 20; ++i) {
    drawn.push_back(static_cast<std::uint32_t>(std::rand() % 20));
  }
  EXPECT_EQ(row(run.out, "key A[j]"), drawn);
  EXPECT_EQ(row(run.out, "count C[v]").size(), 20u) << "K is 20, as the "
                                                       "demonstration sorts";
  EXPECT_NE(run.out.find("with seed 12345."), std::string::npos);
}

TEST(Walkthrough, TakesTheLargestKeysAndRange) {
  std::vector<std::string> args{"--range", "100"};
  for (int i = 0; i < 100; ++i) args.push_back(std::to_string(99 - i));
  const Outcome run = walk(args, false, 100000);  // unfolded
  ASSERT_EQ(run.status, 0) << run.err;
  Numbers ascending;
  for (std::uint32_t v = 0; v < 100; ++v) ascending.push_back(v);
  EXPECT_EQ(row(run.out, "sorted A"), ascending);
  EXPECT_EQ(placements(run.out).size(), 100u);
}

// A folder of its own for each test, removed afterwards.
class WalkthroughPage : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder_ = std::filesystem::temp_directory_path() /
              (std::string("walkthrough-page-") + info->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::vector<std::string> filesInFolder() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
      names.push_back(entry.path().filename().string());
    }
    return names;
  }

  static std::string read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  std::filesystem::path folder_;
};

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

// The temporary page is created exclusively: a file or a link planted at a
// temporary name is left as it is, and the next name is taken.
TEST_F(WalkthroughPage, NeverWritesThroughAFileOrLinkAtTheTemporaryName) {
  const auto page = folder_ / "sort.html";
  const auto planted = folder_ / "sort.html.1.tmp";
  const auto victim = folder_ / "victim";
  std::ofstream(planted) << "planted";
  std::ofstream(victim) << "victim";
  std::vector<std::string> expected{"sort.html", "sort.html.1.tmp", "victim"};
#ifndef _WIN32  // links need a privilege there
  std::filesystem::create_symlink(victim, folder_ / "sort.html.2.tmp");
  expected.push_back("sort.html.2.tmp");
#endif
  std::uint32_t next = 0;
  const auto problem =
      replaceFile(page.string(), "the page", [&next] { return ++next; });
  ASSERT_EQ(problem, std::nullopt) << *problem;
  EXPECT_EQ(read(page), "the page");
  EXPECT_EQ(read(planted), "planted");
  EXPECT_EQ(read(victim), "victim");
  std::vector<std::string> names = filesInFolder();
  std::sort(names.begin(), names.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(names, expected);  // and no temporary file left

  // Every name taken: the real error, after a bounded number of tries, and
  // the page as it was.
  int tries = 0;
  const auto taken = replaceFile(page.string(), "another page", [&tries] {
    ++tries;
    return 1u;
  });
  ASSERT_TRUE(taken.has_value());
  EXPECT_EQ(*taken, std::generic_category().message(EEXIST));
  EXPECT_EQ(tries, kTemporaryNameTries);
  EXPECT_EQ(read(page), "the page");
  EXPECT_EQ(read(planted), "planted");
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

TEST(Walkthrough, RejectsBadInputWithOneLineAndStatusTwo) {
  const std::vector<std::string> tooMany(101, "1");
  const struct {
    std::vector<std::string> args;
    std::string problem;
  } cases[] = {
      {{"3", "x"}, "key 'x' is not a decimal integer"},
      {{"1.5"}, "key '1.5' is not a decimal integer"},
      {{"+1"}, "key '+1' is not a decimal integer"},
      {{""}, "key '' is not a decimal integer"},
      {{"4294967296"}, "key '4294967296' does not fit in 32 bits"},
      {{"-2147483649"}, "key '-2147483649' does not fit in 32 bits"},
      {{"--range", "3", "1", "3"}, "key 3 is outside the key range 0..2"},
      {{"2", "-1"}, "key -1 is outside the key range 0..99"},
      {{"100"}, "key 100 is outside the key range 0..99"},
      {{"--range", "0", "0"}, "--range takes a whole number from 1 to 100"},
      {{"--range", "101", "0"}, "--range takes a whole number from 1 to 100"},
      {{"--range=abc", "0"}, "--range takes a whole number from 1 to 100"},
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
  };
  for (const auto& c : cases) {
    std::string joined;
    for (const auto& arg : c.args) joined += "'" + arg + "' ";
    SCOPED_TRACE(joined.substr(0, 60));
    const Outcome run = walk(c.args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.rfind("counting_sort_walkthrough: ", 0), 0u) << run.err;
    EXPECT_NE(run.err.find(c.problem), std::string::npos) << run.err;
    EXPECT_EQ(linesOf(run.err).size(), 1u) << run.err;
    EXPECT_EQ(run.err.back(), '\n');
  }
}

// Drawn keys lie in 0..19, so any range of 20 or more holds them.
TEST(Walkthrough, DrawsKeysForARangeThatHoldsThem) {
  for (const char* range : {"20", "100"}) {
    SCOPED_TRACE(range);
    const Outcome run = walk({"--range", range, "--seed", "7"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find(std::string("K = ") + range), std::string::npos)
        << run.out.substr(0, 400);
  }
}

// What a message or the page's JSON shows of an argument is valid UTF-8,
// cut at a character boundary, whatever bytes the argument holds.
TEST(Walkthrough, ShowsArgumentsAsValidUtf8) {
  const std::string a37(37, 'a');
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

TEST(Walkthrough, PrintsUsageForHelp) {
  for (const char* help : {"--help", "-h"}) {
    const Outcome run = walk({"3", help, "--bogus"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out.rfind("Usage: counting_sort_walkthrough [--range K]", 0),
              0u)
        << run.out;
    EXPECT_EQ(run.err, "");
  }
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

  static std::string lines(const std::vector<std::uint32_t>& answers) {
    std::string text;
    for (const auto answer : answers) text += std::to_string(answer) + "\n";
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
  EXPECT_EQ(count(run.out, "Right."), 16u);
  for (const char* because : {"this is the", "it adds", "last free position"}) {
    EXPECT_EQ(run.out.find(because), std::string::npos) << because;  // no wrong
  }
  EXPECT_NE(run.out.find("A[0] is 3. What does C[3] become?"),
            std::string::npos);
  EXPECT_NE(run.out.find("Where in B does key 1 (the second 1) go?"),
            std::string::npos);
  EXPECT_EQ(row(run.out, "sorted A"), (Numbers{0, 1, 1, 2, 3, 4}));
  EXPECT_NE(run.out.find("16 of 16 right (counting: 6 of 6, prefix sums: 4 of "
                         "4, placement: 6 of 6).\n"),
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
  for (const char* because :
       {"C[1] becomes 2: this is the second key of value 1.",
        "C[2] becomes 4: it adds C[1] = 3 to its own 1, so 4 keys are 2 or "
        "less.",
        "Key 1 (the second 1) goes to B[3]: C[1] is 3, the last free position "
        "for a key\nof value 1."}) {
    EXPECT_NE(run.out.find(because), std::string::npos) << because;
  }
  EXPECT_EQ(count(run.out, "Right."), 13u);
  EXPECT_NE(run.out.find("13 of 16 right (counting: 5 of 6, prefix sums: 3 of "
                         "4, placement: 5 of 6)."),
            std::string::npos);
  // The step is shown whatever the answer: the placement's line of the table.
  EXPECT_NE(run.out.find("  j=3: key 1 -> B[3]  0 2 3 5 6\n"),
            std::string::npos);
}

TEST_F(Practice, AsksAgainForALineThatIsNotAWholeNumber) {
  const std::vector<std::uint32_t> answers = rightAnswers();
  for (const char* notANumber : {"x\n", "\n", "1.5\n", "1 2\n", "+1\n"}) {
    SCOPED_TRACE(notANumber);
    const Outcome run =
        practise(std::to_string(answers[0]) + "\n" + notANumber +
                 lines({answers.begin() + 1, answers.end()}));
    EXPECT_EQ(count(run.out, "Answer with a whole number."), 1u);
    EXPECT_EQ(count(run.out, "A[1] is 1. What does C[1] become?"), 2u);
    EXPECT_NE(run.out.find("16 of 16 right"), std::string::npos);
  }
  // Spaces around a number are no fault.
  EXPECT_NE(practise(" 1 \r\n").out.find("Right."), std::string::npos);
}

TEST_F(Practice, TheEndOfInputEndsWithTheScoreSoFar) {
  const std::vector<std::uint32_t> answers = rightAnswers();
  for (const std::ptrdiff_t given : {0, 3, 8}) {
    SCOPED_TRACE(given);
    const Outcome run =
        practise(lines({answers.begin(), answers.begin() + given}));
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out.find("sorted A"), std::string::npos);
    const std::ptrdiff_t counted = std::min<std::ptrdiff_t>(given, 6);
    EXPECT_NE(
        run.out.find(std::to_string(given) + " of " + std::to_string(given) +
                     " right (counting: " + std::to_string(counted) + " of " +
                     std::to_string(counted) + ", prefix sums: " +
                     std::to_string(given - counted) + " of " +
                     std::to_string(given - counted) + ", placement: 0 of 0)."),
        std::string::npos)
        << run.out;
  }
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
  EXPECT_NE(out.str().find("0 of 0 right"), std::string::npos);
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

bool validUtf8(const std::string& text) {
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = utf8CharLength(text, at);
    if (length == 0) return false;
    at += length;
  }
  return true;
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
  EXPECT_EQ(render(Language::cs, Message::score), "{right} z {asked} správně");
  EXPECT_EQ(render(Language::en, Message::seed),
            "Keys drawn as counting_sort_demo draws them, with seed {0}.\n");
  EXPECT_EQ(render(Language::cs, Message::tooManyKeys, {"mnoho", 101}),
            "nejvýše mnoho klíčů, ne 101");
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
    EXPECT_EQ(languageFromEnvironment(variable, c.czechSystem), c.expected);
  }
}

TEST(LanguageChoice, IsChosenWithLangOverTheEnvironments) {
  const std::vector<std::string> keys{"1", "0"};
  const auto with = [&keys](std::vector<std::string> args) {
    args.insert(args.end(), keys.begin(), keys.end());
    return args;
  };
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
      {with({"--lang", "en", "--lang", "cs"}), Language::en, true},
      {with({"--practice", "--lang", "cs"}), Language::en, true},
  };
  for (const auto& c : cases) {
    std::string joined;
    for (const auto& arg : c.args) joined += arg + " ";
    SCOPED_TRACE(joined + "asked " + languageCode(c.asked));
    const Outcome run = walk(c.args, false, 80, c.asked);
    ASSERT_EQ(run.status, 0) << run.err;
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
       "counting_sort_walkthrough: klíč 101 leží mimo rozsah klíčů 0..99 "
       "(viz --help)\n"},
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

// Practice in Czech on the worked example: its questions, what was right
// and why (with a Czech plural for each count of keys), and the score.
TEST_F(Practice, AsksAndJudgesInCzech) {
  const std::vector<std::string> args{"--lang", "cs", "--practice", "3", "1",
                                      "4",      "1",  "0",          "2"};
  std::vector<std::uint32_t> answers = rightAnswers();
  const Outcome right = walk(args, false, 1000, Language::en, lines(answers));
  ASSERT_EQ(right.status, 0) << right.err;
  EXPECT_EQ(count(right.out, "Správně."), 16u);
  EXPECT_NE(right.out.find("A[0] je 3. Jakou hodnotu bude mít C[3]?"),
            std::string::npos);
  EXPECT_NE(right.out.find("Kam v B patří klíč 1 (druhá 1)?"),
            std::string::npos);
  EXPECT_NE(right.out.find("16 z 16 správně (počítání: 6 z 6, prefixové "
                           "součty: 4 z 4, umisťování: 6 z 6).\n"),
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
           "C[1] bude 2: je to druhý klíč s hodnotou 1.",
           "C[1] bude 3: přičte C[0] = 1 ke své hodnotě 2, takže 3 klíče mají "
           "hodnotu nejvýše 1.",
           "C[2] bude 4: přičte C[1] = 3 ke své hodnotě 1, takže 4 klíče mají "
           "hodnotu nejvýše 2.",
           "C[3] bude 5: přičte C[2] = 4 ke své hodnotě 1, takže 5 klíčů má "
           "hodnotu nejvýše 3.",
           "C[4] bude 6: přičte C[3] = 5 ke své hodnotě 1, takže 6 klíčů má "
           "hodnotu nejvýše 4.",
           "Klíč 1 (druhá 1) jde na B[3]: C[1] je 3, poslední volná pozice "
           "pro klíč s hodnotou 1.",
       }) {
    EXPECT_NE(wrong.out.find(because), std::string::npos) << because;
  }
  EXPECT_NE(wrong.out.find("10 z 16 správně (počítání: 5 z 6, prefixové "
                           "součty: 0 z 4, umisťování: 5 z 6)."),
            std::string::npos)
      << wrong.out;
}

// Eleven equal keys: ordinals in words up to the tenth, of a key and of a
// value, and then as numbers, in each language.
TEST_F(Practice, NamesEqualKeysByTheirOrdinals) {
  std::vector<std::string> args{"--practice"};
  args.insert(args.end(), 11, "1");
  const std::string wrong(23, '0');  // 11 counts, 1 sum, 11 placements
  std::string answers;
  for (const char answer : wrong) answers += std::string(1, answer) + "\n";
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
    for (const std::string& part : c.parts) {
      EXPECT_NE(run.out.find(part), std::string::npos) << part;
    }
  }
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

}  // namespace
