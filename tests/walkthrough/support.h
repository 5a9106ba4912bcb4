// What the walkthrough's tests share: running it as a function, reading its
// tables back, and a temporary folder for each test.
#ifndef COUNTING_SORT_TESTS_WALKTHROUGH_SUPPORT_H_
#define COUNTING_SORT_TESTS_WALKTHROUGH_SUPPORT_H_

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <ostream>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "walkthrough/cli/command_line.h"
#include "walkthrough/words/utf8.h"

namespace walkthrough_test {

using Numbers = std::vector<std::uint32_t>;

// What one run gives back: the exit status and the full text of each output stream, kept apart so
// a test can tell results from messages.
struct Outcome {
  int status;
  std::string out;
  std::string err;
};

// Calls the program's entry in this process, with string streams for the console and the
// terminal's colour, width and language as plain arguments, so no result hangs on the real
// terminal. With no `answers`, the first read meets end of input.
inline Outcome walk(const std::vector<std::string>& args, bool colour = false,
                    std::size_t width = walkthrough::kDefaultWidth,
                    walkthrough::Language language = walkthrough::Language::en,
                    const std::string& answers = "") {
  std::istringstream in(answers);
  std::ostringstream out, err;
  const int status = walkthrough::runWalkthrough(
      args, in, out, err, walkthrough::Terminal{colour, width, language});
  return {status, out.str(), err.str()};
}

// A final newline adds no empty line, but blank lines in between are kept: "a\n\nb\n" gives "a",
// "" and "b".
inline std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

inline Numbers numbersIn(const std::string& text) {
  Numbers numbers;
  std::istringstream in(text);
  for (std::uint32_t value; in >> value;) numbers.push_back(value);
  // Extraction stops at the first thing that is no number. Had it run through the whole text, the
  // end would be reached; "3 x" stops at x and fails here. Blank text passes and gives no numbers.
  EXPECT_TRUE(in.eof()) << "not only numbers: " << text;
  return numbers;
}

// Table rows as label and numbers, wherever they stand.
inline std::vector<std::pair<std::string, Numbers>> tableLines(
    const std::string& out) {
  // The label is greedy and must end in neither a space nor a digit, so digits inside it stay
  // there: "  after 3 keys 1 2" gives "after 3 keys" and 1 2. Placement lines match too, each
  // labelled up to its "]".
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
inline std::vector<Numbers> rows(const std::string& out,
                                 const std::string& label) {
  std::vector<Numbers> found;
  for (const auto& [rowLabel, numbers] : tableLines(out)) {
    if (rowLabel == label) found.push_back(numbers);
  }
  return found;
}

// For a label that must occur exactly once. The expectation does not stop the test, so a missing
// row yields an empty list instead of reading past the end.
inline Numbers row(const std::string& out, const std::string& label) {
  const auto found = rows(out, label);
  EXPECT_EQ(found.size(), 1u) << "rows labelled '" << label << "' in\n" << out;
  return found.empty() ? Numbers{} : found[0];
}

struct PlacementLine {
  std::uint32_t j, key, position;
  Numbers counts;  // the whole count table after the step

  bool operator==(const PlacementLine& o) const {
    return j == o.j && key == o.key && position == o.position &&
           counts == o.counts;
  }
};

// Lets a failed expectation print steps readably; GoogleTest finds it because it shares the type's
// namespace.
inline std::ostream& operator<<(std::ostream& os, const PlacementLine& p) {
  os << "j=" << p.j << " key " << p.key << " -> B[" << p.position << "] C:";
  for (const auto c : p.counts) os << ' ' << c;
  return os;
}

inline std::vector<PlacementLine> placements(const std::string& out) {
  // Takes a line such as "  j=7: key 3 -> B[7]  2 2 4 6 7 8" as j 7, key 3, position 7 and six
  // counters.
  static const std::regex kStep(
      R"(^  j=(\d+): key (\d+) -> B\[(\d+)\] +(.*)$)");
  std::vector<PlacementLine> steps;
  for (const std::string& line : linesOf(out)) {
    std::smatch m;
    // Other lines are skipped silently, so if the printed format changes, the result is empty and
    // only the caller's comparison shows it.
    if (!std::regex_match(line, m, kStep)) continue;
    steps.push_back({static_cast<std::uint32_t>(std::stoul(m[1])),
                     static_cast<std::uint32_t>(std::stoul(m[2])),
                     static_cast<std::uint32_t>(std::stoul(m[3])),
                     numbersIn(m[4])});
  }
  return steps;
}

// Every label's numbers, all its rows joined in order.
inline std::map<std::string, Numbers> joinedRows(const std::string& out) {
  std::map<std::string, Numbers> joined;
  for (const auto& [label, numbers] : tableLines(out)) {
    // Created empty at a label's first row, so a table broken over rows "1 2" and "3" reads 1 2 3.
    Numbers& all = joined[label];
    all.insert(all.end(), numbers.begin(), numbers.end());
  }
  return joined;
}

// The prose, words only, as it reads whatever the line breaks.
inline std::string proseOf(const std::string& out) {
  std::string words;
  for (const std::string& line : linesOf(out)) {
    // Lines indented by two spaces are taken as tables, not prose.
    if (line.rfind("  ", 0) == 0) continue;
    std::istringstream in(line);
    for (std::string word; in >> word;) words += word + ' ';
  }
  return words;
}

inline bool validUtf8(const std::string& text) {
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = walkthrough::utf8CharLength(text, at);
    // A length of zero marks bytes that form no character; going on would also never advance.
    if (length == 0) return false;
    at += length;
  }
  return true;
}

// A folder of its own for each test, removed afterwards.
class TemporaryFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder_ = std::filesystem::temp_directory_path() /
              (std::string("walkthrough-page-") + info->name());
    // The path is the same on each run, so whatever an interrupted run left must go first.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // Names come in no set order, so sort before comparing several. Folders and links count, but
  // subfolders are not entered.
  std::vector<std::string> filesInFolder() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
      names.push_back(entry.path().filename().string());
    }
    return names;
  }

  // Binary mode keeps line ends as written. A file that cannot be opened reads as empty.
  static std::string read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  std::filesystem::path folder_;
};

}  // namespace walkthrough_test

#endif  // COUNTING_SORT_TESTS_WALKTHROUGH_SUPPORT_H_
