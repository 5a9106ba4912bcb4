// Writing a file safely: the page replaces its target through a temporary
// file created exclusively.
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

#include "walkthrough/platform/replace_file.h"
#include "walkthrough/support.h"

namespace {

using namespace walkthrough;
using namespace walkthrough_test;

// A folder of its own for each test.
class ReplaceFile : public TemporaryFolder {};

// The temporary page is created exclusively: a file or a link planted at a
// temporary name is left as it is, and the next name is taken.
TEST_F(ReplaceFile, NeverWritesThroughAFileOrLinkAtTheTemporaryName) {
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

}  // namespace
