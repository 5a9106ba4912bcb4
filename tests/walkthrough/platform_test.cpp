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

#ifndef _WIN32
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#endif

#include "walkthrough/platform/replace_file.h"
#include "walkthrough/support.h"

namespace {

using namespace walkthrough;
using namespace walkthrough_test;

// A folder of its own for each test.
class ReplaceFile : public TemporaryFolder {};

// Empties the test's folder.
void clearFolder(const std::filesystem::path& folder) {
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::filesystem::remove_all(entry.path());
  }
}

// The temporary page is created exclusively: a file or a link planted at a
// temporary name is left as it is, and the next name is taken. A temporary
// name is the page's name, cut to 32 bytes where a character starts, then
// .N.tmp.
TEST_F(ReplaceFile, NeverWritesThroughAFileOrLinkAtTheTemporaryName) {
  const struct {
    std::string page, temporary;  // the page's name, the temporary's start
  } cases[] = {
      {"sort.html", "sort.html"},
      {"counting-sort-walkthrough-for-the-class.html",
       "counting-sort-walkthrough-for-th"},
#ifndef _WIN32  // names in the ANSI code page there: tested in ASCII only
      // A 2-byte character ends at byte 32, or would end at byte 33; a 3- and
      // a 4-byte character would end past it.
      {std::string(30, 'p') + "\xc4\x8d.html",
       std::string(30, 'p') + "\xc4\x8d"},
      {std::string(31, 'p') + "\xc4\x8d.html", std::string(31, 'p')},
      {std::string(30, 'p') + "\xe2\x86\x92.html", std::string(30, 'p')},
      {std::string(29, 'p') + "\xf0\x9f\x98\x80.html", std::string(29, 'p')},
#endif
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    clearFolder(folder_);
    const auto page = folder_ / c.page;
    const auto planted = folder_ / (c.temporary + ".1.tmp");
    const auto victim = folder_ / "victim";
    std::ofstream(planted) << "planted";
    std::ofstream(victim) << "victim";
    std::vector<std::string> expected{c.page, c.temporary + ".1.tmp", "victim"};
#ifndef _WIN32  // links need a privilege there
    std::filesystem::create_symlink(victim, folder_ / (c.temporary + ".2.tmp"));
    expected.push_back(c.temporary + ".2.tmp");
#endif
    std::uint32_t next = 0;
    const auto problem =
        replaceFile(page.string(), "the page", [&next] { return ++next; });
    ASSERT_FALSE(problem) << problem->error.message();
    EXPECT_EQ(read(page), "the page");
    EXPECT_EQ(read(planted), "planted");
    EXPECT_EQ(read(victim), "victim");
    std::vector<std::string> names = filesInFolder();
    std::sort(names.begin(), names.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected);  // and no temporary file left

    // Every name taken: the real error, after a bounded number of tries,
    // and the page as it was.
    int tries = 0;
    const auto taken = replaceFile(page.string(), "another page", [&tries] {
      ++tries;
      return 1u;
    });
    ASSERT_TRUE(taken.has_value());
    EXPECT_EQ(taken->kind, WriteProblem::Kind::system);
    EXPECT_EQ(taken->error, std::errc::file_exists);
    EXPECT_EQ(tries, kTemporaryNameTries);
    EXPECT_EQ(read(page), "the page");
    EXPECT_EQ(read(planted), "planted");
  }
}

// A page's name as long as the system takes is not too long for the
// temporary file beside it, whatever number it draws: 250 bytes, and 255,
// the usual limit, with a character across the cut and more after it.
TEST_F(ReplaceFile, WritesAPageWhoseNameIsAsLongAsTheSystemTakes) {
  std::vector<std::string> pages{std::string(245, 'p') + ".html"};
#ifdef _WIN32  // names in the ANSI code page there: tested in ASCII only
  pages.push_back(std::string(250, 'p') + ".html");
#else
  std::string longest = std::string(31, 'p') + "\xc4\x8d";
  for (int i = 0; i < 71; ++i) longest += "\xe2\x86\x92";
  longest += "\xf0\x9f\x98\x80.html";
  pages.push_back(longest);
#endif
  ASSERT_EQ(pages.front().size(), 250u);
  ASSERT_EQ(pages.back().size(), 255u);
  for (const std::string& name : pages) {
    SCOPED_TRACE(name);
    clearFolder(folder_);
    const auto page = folder_ / name;
    const auto problem =
        replaceFile(page.string(), "the page", [] { return 4294967295u; });
    ASSERT_FALSE(problem) << problem->error.message();
    EXPECT_EQ(read(page), "the page");
    EXPECT_EQ(filesInFolder(), std::vector<std::string>{name});
  }
}

#ifndef _WIN32
// The type and, for a device, the device number of what stands at `path`.
std::pair<mode_t, dev_t> kindOf(const std::filesystem::path& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return {0, 0};
  return {st.st_mode & S_IFMT, st.st_rdev};
}

mode_t modeOf(const std::filesystem::path& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// Only a regular file is replaced: a FIFO, a folder or a device node at the
// page's path is refused and left as it was (as root, renaming over a device
// node would turn it into a file for the whole machine).
TEST_F(ReplaceFile, RefusesWhatIsNotARegularFileAndLeavesIt) {
  const auto fifo = folder_ / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const auto folder = folder_ / "folder";
  std::filesystem::create_directory(folder);
  std::vector<std::filesystem::path> targets{fifo, folder};
  if (::geteuid() == 0) {  // only root may make a device node
    const auto device = folder_ / "null";
    ASSERT_EQ(::mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
    targets.push_back(device);
  }
  // Through a link too: what the link names is what counts.
  const auto link = folder_ / "link-to-fifo";
  std::filesystem::create_symlink(fifo, link);
  targets.push_back(link);
  for (const auto& target : targets) {
    SCOPED_TRACE(target.string());
    const auto before = kindOf(target);
    const auto problem =
        replaceFile(target.string(), "the page", [] { return 7u; });
    ASSERT_TRUE(problem.has_value());
    EXPECT_EQ(problem->kind, WriteProblem::Kind::notRegularFile);
    EXPECT_EQ(kindOf(target), before);
  }
  EXPECT_TRUE(std::filesystem::is_empty(folder));
  EXPECT_EQ(filesInFolder().size(), targets.size()) << "a temporary file left";
}

// A file that is replaced keeps its mode, also one that keeps others out;
// a link to it stays a link, and the file it names is replaced.
TEST_F(ReplaceFile, KeepsAReplacedFilesModeAndFollowsALink) {
  for (const mode_t mode : {0600u, 0640u, 0755u, 0604u}) {
    SCOPED_TRACE(mode);
    clearFolder(folder_);
    const auto page = folder_ / "sort.html";
    std::ofstream(page) << "old";
    ASSERT_EQ(::chmod(page.c_str(), mode), 0);
    const auto link = folder_ / "link.html";
    std::filesystem::create_symlink(page, link);
    for (const auto& target : {page, link}) {
      const auto problem =
          replaceFile(target.string(), "new " + target.filename().string(),
                      [] { return 7u; });
      ASSERT_FALSE(problem) << problem->error.message();
      EXPECT_EQ(read(page), "new " + target.filename().string());
      EXPECT_EQ(modeOf(page), mode);
      EXPECT_TRUE(std::filesystem::is_symlink(link));
    }
    EXPECT_EQ(filesInFolder().size(), 2u);
  }
}

// A link that names no file yet is written through, as shell redirection
// writes: the page lands where the link points, read from the link's own
// folder when relative, and the link stays.
TEST_F(ReplaceFile, WritesThroughALinkToAFileNotThereYet) {
  std::filesystem::create_directory(folder_ / "sub");
  const struct {
    std::filesystem::path link, points, lands;
  } cases[] = {
      {folder_ / "absolute.html", folder_ / "a.html", folder_ / "a.html"},
      {folder_ / "sub" / "relative.html", "../b.html", folder_ / "b.html"},
      {folder_ / "twice.html", "sub/relative.html", folder_ / "b.html"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.link.string());
    std::filesystem::create_symlink(c.points, c.link);
    const auto problem =
        replaceFile(c.link.string(), "the page " + c.link.filename().string(),
                    [] { return 7u; });
    ASSERT_FALSE(problem) << problem->error.message();
    EXPECT_TRUE(std::filesystem::is_symlink(c.link));
    EXPECT_EQ(read(c.lands), "the page " + c.link.filename().string());
  }
  // A loop of links: the system's reason, and nothing written.
  std::filesystem::create_symlink("loop2.html", folder_ / "loop1.html");
  std::filesystem::create_symlink("loop1.html", folder_ / "loop2.html");
  const auto loop =
      replaceFile((folder_ / "loop1.html").string(), "x", [] { return 7u; });
  ASSERT_TRUE(loop.has_value());
  EXPECT_EQ(loop->error, std::errc::too_many_symbolic_link_levels);
}

// A file the user may not write is refused with the system's reason, and
// left as it was; root may write it, as shell redirection would, and it
// keeps its mode.
TEST_F(ReplaceFile, RefusesAFileTheUserMayNotWrite) {
  const auto page = folder_ / "sort.html";
  std::ofstream(page) << "old";
  ASSERT_EQ(::chmod(page.c_str(), 0444), 0);
  const auto problem = replaceFile(page.string(), "new", [] { return 7u; });
  if (::geteuid() == 0) {
    ASSERT_FALSE(problem) << problem->error.message();
    EXPECT_EQ(read(page), "new");
  } else {
    ASSERT_TRUE(problem.has_value());
    EXPECT_EQ(problem->kind, WriteProblem::Kind::system);
    EXPECT_EQ(problem->error, std::errc::permission_denied);
    EXPECT_EQ(read(page), "old");
  }
  EXPECT_EQ(modeOf(page), 0444u);
  EXPECT_EQ(filesInFolder(), std::vector<std::string>{"sort.html"});
}
#endif

}  // namespace
