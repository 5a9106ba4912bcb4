// The demonstration program as its user meets it: started as a child process,
// fed on standard input, judged by its standard output and exit status.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#endif

#include "child_process.h"

namespace {

using std::chrono::milliseconds;
using Keys = std::vector<std::int32_t>;

const std::string kProgram = CSORT_DEMO_PROGRAM;
#ifdef _WIN32
const std::string kLineEnd = "\r\n";  // standard output is in text mode
#else
const std::string kLineEnd = "\n";
#endif
constexpr int kRunLines = 18;
constexpr milliseconds kPatience{20000};

std::vector<std::string> splitLines(const std::string& out) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = out.find(kLineEnd, start)) != std::string::npos;
       start = end + kLineEnd.size()) {
    lines.push_back(out.substr(start, end - start));
  }
  EXPECT_EQ(start, out.size()) << "output does not end with a line end";
  return lines;
}

// Parses a listing line: exactly 20 keys in 0..19, in plain decimal, each
// followed by one space.
Keys parseListing(const std::string& line) {
  Keys keys;
  std::size_t pos = 0;
  while (pos < line.size()) {
    const std::size_t space = line.find(' ', pos);
    if (space == std::string::npos) {
      ADD_FAILURE() << "key without a following space in: " << line;
      break;
    }
    const std::string digits = line.substr(pos, space - pos);
    const bool plain =
        !digits.empty() && digits.size() <= 2 &&
        std::all_of(digits.begin(), digits.end(),
                    [](char c) { return c >= '0' && c <= '9'; }) &&
        (digits.size() == 1 || digits[0] != '0');
    if (!plain) {
      ADD_FAILURE() << "malformed key '" << digits << "' in: " << line;
      break;
    }
    keys.push_back(std::stoi(digits));
    EXPECT_LT(keys.back(), 20) << line;
    pos = space + 1;
  }
  EXPECT_EQ(keys.size(), 20u) << line;
  return keys;
}

struct Cycle {
  Keys drawn;
  Keys sorted;
};

// Checks the whole output of a run and returns its three cycles.
std::vector<Cycle> parseRun(const std::string& out) {
  const auto lines = splitLines(out);
  EXPECT_EQ(lines.size(), static_cast<std::size_t>(kRunLines)) << out;
  std::vector<Cycle> cycles;
  for (std::size_t first = 0; first + 6 <= lines.size(); first += 6) {
    SCOPED_TRACE("cycle starting at line " + std::to_string(first + 1));
    EXPECT_EQ(lines[first], "Nesetrideno: ");
    EXPECT_EQ(lines[first + 2], "");
    EXPECT_EQ(lines[first + 3], "Setrideno: ");
    EXPECT_EQ(lines[first + 5], "");
    cycles.push_back(
        {parseListing(lines[first + 1]), parseListing(lines[first + 4])});
  }
  return cycles;
}

// A whole run: three cycles, each sorted listing the drawn keys in ascending
// order, and fresh keys every cycle.
void expectDemonstration(const ChildResult& run) {
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.err, "");
  const auto cycles = parseRun(run.out);
  ASSERT_EQ(cycles.size(), 3u);
  for (const auto& cycle : cycles) {
    Keys expected = cycle.drawn;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(cycle.sorted, expected);
  }
  // Two cycles draw the same 20 keys once in 20^20 runs.
  EXPECT_NE(cycles[0].drawn, cycles[1].drawn);
  EXPECT_NE(cycles[1].drawn, cycles[2].drawn);
}

TEST(Program, WritesThreeCyclesAndEndsWhenInputIsAtItsEnd) {
  expectDemonstration(runChild(kProgram, ""));
}

TEST(Program, EndsOnTheFirstNonWhitespaceCharacterWithInputStillOpen) {
  ChildProcess child(kProgram);
  child.writeInput(" \t\n\n  x");  // input stays open: only the x can end it
  EXPECT_EQ(child.waitFor(kPatience), 0);
  expectDemonstration(child.finish());
}

TEST(Program, KeepsWaitingThroughWhitespace) {
  ChildProcess child(kProgram);
  const std::string out = child.readLines(kRunLines);
  EXPECT_EQ(static_cast<int>(splitLines(out).size()), kRunLines)
      << "the whole run is written before the wait";
  child.writeInput(" \n\t\n\r\n\v\f ");
  EXPECT_FALSE(child.waitFor(milliseconds(500)).has_value())
      << "whitespace ended the wait";
  child.writeInput("q\n");
  EXPECT_EQ(child.waitFor(kPatience), 0);
  const ChildResult run = child.finish();
  EXPECT_EQ(run.out, out) << "nothing is written after the wait";
  expectDemonstration(run);
}

// A run, with the seconds by the clock in which it started and ended.
struct TimedRun {
  ChildResult result;
  std::time_t from, to;
};

TimedRun timedRun(const ChildOptions& options = {}) {
  TimedRun run;
  run.from = std::time(nullptr);
  run.result = runChild(kProgram, "", options);
  run.to = std::time(nullptr);
  return run;
}

// The exact output of a run seeded with `seed`, from the generator itself and
// std::sort.
std::string expectedRun(unsigned seed) {
  const auto listing = [](const Keys& keys) {
    std::string line;
    for (const auto key : keys) line += std::to_string(key) + " ";
    return line + kLineEnd + kLineEnd;
  };
  std::srand(seed);
  std::string text;
  for (int cycle = 0; cycle < 3; ++cycle) {
    Keys keys(20);
    for (auto& key : keys) key = std::rand() % 20;
    text += "Nesetrideno: " + kLineEnd + listing(keys);
    std::sort(keys.begin(), keys.end());
    text += "Setrideno: " + kLineEnd + listing(keys);
  }
  return text;
}

// The second from `from` to `to` whose seed gives exactly `out`, if any. A
// run takes most of a second in an emulated machine, so a run's seed is
// looked for among all the seconds it ran in.
std::optional<std::time_t> seedOf(const std::string& out, std::time_t from,
                                  std::time_t to) {
  for (std::time_t second = from; second <= to; ++second) {
    if (out == expectedRun(static_cast<unsigned>(second))) return second;
  }
  return std::nullopt;
}

TEST(Program, WritesExactlyTheListingsOfItsSeed) {
  const TimedRun run = timedRun();
  EXPECT_TRUE(seedOf(run.result.out, run.from, run.to).has_value())
      << "not the listing of any second from " << run.from << " to " << run.to
      << ":\n"
      << run.result.out;
  EXPECT_EQ(run.result.exitCode, 0);
}

// The generator is seeded with the time in whole seconds: every run lists the
// keys of a second it ran in, so runs in one second list the same keys, and
// runs a second apart do not.
TEST(Program, SeedsFromTheTimeInWholeSeconds) {
  const TimedRun earlier = timedRun();
  while (std::time(nullptr) <= earlier.to) {
    std::this_thread::sleep_for(milliseconds(20));
  }
  const TimedRun later = timedRun();
  const auto first = seedOf(earlier.result.out, earlier.from, earlier.to);
  const auto second = seedOf(later.result.out, later.from, later.to);
  ASSERT_TRUE(first && second);
  EXPECT_LT(*first, *second);
  EXPECT_NE(earlier.result.out, later.result.out);
}

TEST(Program, IgnoresArgumentsAndEnvironment) {
  ChildOptions odd;
  odd.args = {"--help", "-n", "5", "x"};
#ifndef _WIN32
  odd.extraEnv = {"LC_ALL=cs_CZ.UTF-8", "LANG=cs_CZ.UTF-8", "COLUMNS=10",
                  "POSIXLY_CORRECT=1"};
#endif
  const TimedRun run = timedRun(odd);
  expectDemonstration(run.result);
  EXPECT_TRUE(seedOf(run.result.out, run.from, run.to).has_value())
      << "arguments or environment changed the listing";
}

#ifndef _WIN32
// Standard output that cannot be written: the run still goes through every
// cycle to the final wait, says nothing, and exits 0 once input arrives.
TEST(Program, CarriesOnToTheWaitWhenOutputFails) {
  const struct {
    const char* name;
    ChildOutput output;
  } cases[] = {
      {"output closed", ChildOutput::kClosed},
      {"output to a pipe nobody reads", ChildOutput::kBrokenPipe},
      {"output to a full device", ChildOutput::kFull},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ChildOptions options;
    options.output = c.output;
    ChildProcess child(kProgram, options);
    EXPECT_FALSE(child.waitFor(milliseconds(500)).has_value())
        << "ended before the final wait";
    child.writeInput("x");
    EXPECT_EQ(child.waitFor(kPatience), 0);
    EXPECT_EQ(child.finish().err, "");
  }
}

TEST(Program, EndsAtOnceWhenInputIsClosed) {
  ChildOptions options;
  options.input = ChildInput::kClosed;
  ChildProcess child(kProgram, options);
  EXPECT_EQ(child.waitFor(kPatience), 0);
  expectDemonstration(child.finish());
}
#endif

// The walkthrough as its user meets it.

const std::string kWalkthrough = CSORT_WALKTHROUGH_PROGRAM;

// The walkthrough speaks the language its environment asks for: the tests
// ask for English (LC_ALL decides first, also over a Windows system's own
// language), whatever the machine that runs them speaks, and ask for Czech
// where they test it.
[[maybe_unused]] const bool kEnglishAsked = [] {
#ifdef _WIN32
  return _putenv("LC_ALL=C") == 0;
#else
  return setenv("LC_ALL", "C", 1) == 0;
#endif
}();

// The keys of the walkthrough's "key A[j]" line.
Keys walkthroughKeys(const std::string& out) {
  const std::string label = "  key A[j] ";
  Keys keys;
  for (const std::string& line : splitLines(out)) {
    if (line.rfind(label, 0) != 0) continue;
    std::istringstream in(line.substr(label.size()));
    for (std::int32_t key; in >> key;) keys.push_back(key);
  }
  return keys;
}

// The seed that the walkthrough says it drew its keys with.
std::optional<std::time_t> walkthroughSeed(const std::string& out) {
  static const std::regex kSeed("with seed ([0-9]+)\\.");
  std::smatch m;
  if (!std::regex_search(out, m, kSeed)) return std::nullopt;
  return static_cast<std::time_t>(std::stoll(m[1]));
}

// Given no keys, the walkthrough draws the keys of the first cycle that the
// demonstration lists when started in the same second. That second is the
// seed the walkthrough names, so the test compares with the demonstration's
// exact output for that seed rather than hoping to start both programs in
// one second, which a slow, busy machine may never do.
TEST(Walkthrough, WalksThroughTheFirstCycleOfADemonstrationInTheSameSecond) {
  const std::time_t from = std::time(nullptr);
  const ChildResult walk = runChild(kWalkthrough, "");
  const std::time_t to = std::time(nullptr);
  ASSERT_EQ(walk.exitCode, 0);
  const auto seed = walkthroughSeed(walk.out);
  ASSERT_TRUE(seed && *seed >= from && *seed <= to) << walk.out;
  const auto cycles = parseRun(expectedRun(static_cast<unsigned>(*seed)));
  ASSERT_FALSE(cycles.empty());
  EXPECT_EQ(walkthroughKeys(walk.out), cycles[0].drawn) << walk.out;
}

TEST(Walkthrough, ReportsBadInputOnStandardErrorWithStatusTwo) {
  ChildOptions options;
  options.args = {"--range", "0", "1"};
  const ChildResult run = runChild(kWalkthrough, "", options);
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  EXPECT_NE(run.err.find("--range"), std::string::npos) << run.err;

  options.args = {"--help"};
  const ChildResult help = runChild(kWalkthrough, "", options);
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_EQ(help.out.rfind("Usage: ", 0), 0u);
}

// Practice reads its answers from standard input: a line that is not a
// whole number is asked again, and the end of input ends it with the score.
TEST(Walkthrough, PractisesWithAnswersOnStandardInput) {
  ChildOptions options;
  options.args = {"--practice", "1", "0", "1"};
  // C[1] becomes 1, C[0] 1, C[1] 2; C[1] sums to 3; then the end of input,
  // or the question about the sums (choice 2 is right), the placements at
  // B[3], B[1], B[2], and, the second 1 placed, the last four questions
  // (choices 2, 3, 1 and 2).
  for (const auto& [answers, score] :
       {std::pair<std::string, std::string>{"1\nx\n1\n2\n3\n",
                                            "4 of 4 right (counting: 3 of 3; "
                                            "prefix sums: 1 of 1)."},
        {"1" + kLineEnd + "0" + kLineEnd + "2" + kLineEnd + "3" + kLineEnd +
             "2" + kLineEnd + "3" + kLineEnd + "1" + kLineEnd + "2" + kLineEnd +
             "2" + kLineEnd + "3" + kLineEnd + "1" + kLineEnd + "2" + kLineEnd,
         "11 of 12 right (counting: 2 of 3; prefix sums: 1 of 1; placement: 3 "
         "of 3; why: 5 of 5)."}}) {
    SCOPED_TRACE(answers);
    const ChildResult run = runChild(kWalkthrough, answers, options);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // The score, however its line wraps.
    std::string out = run.out;
    for (auto at = out.find(kLineEnd); at != std::string::npos;
         at = out.find(kLineEnd, at + 1)) {
      out.replace(at, kLineEnd.size(), " ");
    }
    EXPECT_NE(out.find(score + " "), std::string::npos) << run.out;
  }
  // No answer, no score: nothing to count yet.
  const ChildResult none = runChild(kWalkthrough, "", options);
  EXPECT_EQ(none.exitCode, 0) << none.err;
  EXPECT_EQ(none.out.find(" right"), std::string::npos) << none.out;
}

#ifndef _WIN32
// A read that fails is not the end of the answers: practice stops without a
// score, says so in one line and fails, with a folder as standard input
// (each read fails with EISDIR) or with none open (EBADF).
TEST(Walkthrough, FailsPracticeWhenItsAnswersCannotBeRead) {
  for (const ChildInput input : {ChildInput::kDirectory, ChildInput::kClosed}) {
    SCOPED_TRACE(input == ChildInput::kDirectory ? "a folder" : "closed");
    ChildOptions options;
    options.args = {"--practice", "3", "1", "2"};
    options.input = input;
    ChildProcess child(kWalkthrough, options);
    const ChildResult run = child.finish();
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err,
              "counting_sort_walkthrough: cannot read the answers from "
              "standard input\n");
    EXPECT_EQ(run.out.find(" right"), std::string::npos) << run.out;
  }
}

// --html never replaces what is not a regular file: a FIFO, or as root a
// device node, in a folder of the test's own, is refused in one line with
// status 1 and left as it was.
TEST(Walkthrough, LeavesWhatIsNotARegularFileAtThePagesPath) {
  char name[] = "/tmp/walkthrough-html-XXXXXX";
  ASSERT_NE(::mkdtemp(name), nullptr);
  const std::string folder = name;
  std::vector<std::string> targets{folder + "/fifo"};
  ASSERT_EQ(::mkfifo(targets[0].c_str(), 0600), 0);
  if (::geteuid() == 0) {
    targets.push_back(folder + "/null");
    ASSERT_EQ(::mknod(targets[1].c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
  }
  for (const std::string& target : targets) {
    SCOPED_TRACE(target);
    struct stat before {
    }, after{};
    ASSERT_EQ(::lstat(target.c_str(), &before), 0);
    for (const auto& [language, says] :
         {std::pair<std::string, std::string>{
              "en", "': it is not a regular file, and is left as it is\n"},
          {"cs",
           "': nen\xc3\xad to oby\xc4\x8d"
           "ejn\xc3\xbd soubor, a tak "
           "z\xc5\xafst\xc3\xa1v\xc3\xa1, jak je\n"}}) {
      ChildOptions options;
      options.args = {"--lang", language, "--html", target, "1", "2"};
      const ChildResult run = runChild(kWalkthrough, "", options);
      EXPECT_EQ(run.exitCode, 1);
      EXPECT_EQ(run.out, "");
      EXPECT_NE(run.err.find(target + says), std::string::npos) << run.err;
      EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1);
    }
    ASSERT_EQ(::lstat(target.c_str(), &after), 0);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_rdev, before.st_rdev);
    ::unlink(target.c_str());
  }
  EXPECT_EQ(::rmdir(folder.c_str()), 0) << "something was left in " << folder;
}

// As an ordinary user: a page of the user's own that the user may not write
// (mode 444) is refused with the system's reason and left as it was; one
// that keeps others out (mode 600) is replaced and keeps its mode; a
// shared page (root's, of group 50, mode 660) written by a member of group
// 50 keeps its group and mode, and one whose group the user is not in
// gives the new group none of the old group's rights. Run as the user
// nobody, through setpriv, where the tests run as root.
TEST(Walkthrough, RefusesAPageTheUserMayNotWriteAndKeepsAPagesMode) {
#ifdef CSORT_CHILD_LAUNCHER
  GTEST_SKIP() << "setpriv is the host's own: the target's emulator cannot "
                  "start it";
#endif
  const char* const setpriv = "/usr/bin/setpriv";
  if (::geteuid() != 0 || ::access(setpriv, X_OK) != 0) {
    GTEST_SKIP() << "needs root and setpriv, to run as another user";
  }
  char name[] = "/tmp/csort-user-XXXXXX";  // short: a message quotes it whole
  ASSERT_NE(::mkdtemp(name), nullptr);
  const std::string folder = name;
  ASSERT_EQ(::chmod(folder.c_str(), 0777), 0);
  const uid_t nobody = 65534;
  const gid_t nogroup = 65534, staff = 50;
  const struct {
    std::string page;
    uid_t owner;
    gid_t group;
    mode_t mode;
    std::string groups;  // nobody's other groups, for setpriv
    int status;
    std::string says;
    gid_t groupAfter;
    mode_t modeAfter;
  } cases[] = {
      {"read-only.html", nobody, nogroup, 0444, "--clear-groups", 1,
       "': " + std::generic_category().message(EACCES) + "\n", nogroup, 0444},
      {"private.html", nobody, nogroup, 0600, "--clear-groups", 0, "", nogroup,
       0600},
      {"shared.html", 0, staff, 0660, "--groups=50", 0, "", staff, 0660},
      {"others.html", 0, staff, 0666, "--clear-groups", 0, "", nogroup, 0606},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    const std::string page = folder + "/" + c.page;
    const int fd = ::open(page.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, "old", 3), 3);
    ::close(fd);
    ASSERT_EQ(::chown(page.c_str(), c.owner, c.group), 0);
    ASSERT_EQ(::chmod(page.c_str(), c.mode), 0);
    ChildOptions options;
    options.args = {"--reuid=65534",
                    "--regid=65534",
                    c.groups,
                    kWalkthrough,
                    "--html",
                    page,
                    "1",
                    "2"};
    const ChildResult run = runChild(setpriv, "", options);
    EXPECT_EQ(run.exitCode, c.status) << run.err;
    if (c.status != 0) {
      EXPECT_EQ(run.err,
                "counting_sort_walkthrough: cannot write '" + page + c.says);
    } else {
      EXPECT_EQ(run.err, "");
    }
    struct stat after {};
    ASSERT_EQ(::stat(page.c_str(), &after), 0);
    EXPECT_EQ(after.st_mode & 07777, c.modeAfter);
    EXPECT_EQ(after.st_gid, c.groupAfter);
    // Written by nobody, or left as it was.
    EXPECT_EQ(after.st_uid, c.status == 0 ? nobody : c.owner);
    EXPECT_EQ(after.st_size == 3, c.status != 0);
    ::unlink(page.c_str());
  }
  EXPECT_EQ(::rmdir(folder.c_str()), 0) << "something was left in " << folder;
}
#endif

// Output that goes to a pipe or a file is UTF-8, on every system: a
// Windows console's code page plays no part in it.
TEST(Walkthrough, WritesCzechAsUtf8WhenRedirected) {
  ChildOptions options;
  options.args = {"--lang", "cs", "3", "1", "4", "1", "0", "2"};
  const ChildResult run = runChild(kWalkthrough, "", options);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err, "");
  for (const std::string line : {
           "T\xc5\x99\xc3\xad"
           "d\xc4\x9bn\xc3\xad po\xc4\x8d\xc3\xadt\xc3\xa1n\xc3\xadm: 6 "
           "kl\xc3\xad\xc4\x8d\xc5\xaf v rozsahu 0..4 (K = 5).",
           "  kl\xc3\xad\xc4\x8d A[j]   3 1 4 1 0 2",
           "  z j         4 1 3 5 0 2",
       }) {
    EXPECT_NE((kLineEnd + run.out).find(kLineEnd + line + kLineEnd),
              std::string::npos)
        << line << "\nin\n"
        << run.out;
  }
  EXPECT_NE(run.out.find("\xe2\x80\x9ez j\xe2\x80\x9c"), std::string::npos)
      << "the quotation marks around z j";

  options.args = {"--lang", "cs", "--range", "0", "1"};
  const ChildResult error = runChild(kWalkthrough, "", options);
  EXPECT_EQ(error.exitCode, 2);
  EXPECT_EQ(error.out, "");
  EXPECT_EQ(
      error.err,
      "counting_sort_walkthrough: --range o\xc4\x8d"
      "ek\xc3\xa1v\xc3\xa1 cel\xc3\xa9 \xc4\x8d\xc3\xadslo od 1 do 100, ne "
      "'0' (viz --help)" +
          kLineEnd);
}

TEST(Walkthrough, WritesNoEscapeCodesWhenOutputIsNotATerminal) {
  ChildOptions options;
  options.args = {"3", "1", "4", "1", "0", "2"};
  const ChildResult run = runChild(kWalkthrough, "", options);
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(walkthroughKeys(run.out), (Keys{3, 1, 4, 1, 0, 2}));
  EXPECT_EQ(run.out.find('\x1b'), std::string::npos);
}

// Standard output that cannot be written fails the run, with status 1 and
// one line on standard error that says why: whether the first write fails
// with most of a long run still to come, or only the flush of a short run's
// last lines at its end, or a prompt's flush before practice reads answers.
TEST(Walkthrough, ReportsOutputThatCannotBeWrittenInOneLineWithStatusOne) {
#ifdef _WIN32
  GTEST_SKIP() << "standard output closed or on /dev/full: POSIX only";
#else
  const std::string full = std::generic_category().message(ENOSPC);
  const struct {
    const char* name;
    ChildOutput output;
    std::vector<std::string> args;
    std::string input, reason;
  } cases[] = {
      {"short run, full device", ChildOutput::kFull, {"1", "2"}, "", full},
      {"long run, full device",
       ChildOutput::kFull,
       {"--range", "100", "--seed", "7"},  // 16 KB
       "",
       full},
      {"help, full device", ChildOutput::kFull, {"--help"}, "", full},
      {"practice, full device",
       ChildOutput::kFull,
       {"--practice", "1", "0"},
       "1\n0\n",
       full},
      {"output closed",
       ChildOutput::kClosed,
       {"1", "2"},
       "",
       std::generic_category().message(EBADF)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ChildOptions options;
    options.args = c.args;
    options.output = c.output;
    const ChildResult run = runChild(kWalkthrough, c.input, options);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err,
              "counting_sort_walkthrough: cannot write to standard output: " +
                  c.reason + "\n");
    // In the reader's language, around the system's own words.
    options.args.insert(options.args.begin(), {"--lang", "cs"});
    const ChildResult czech = runChild(kWalkthrough, c.input, options);
    EXPECT_EQ(czech.exitCode, 1);
    EXPECT_EQ(czech.err,
              "counting_sort_walkthrough: nelze zapisovat na standardn\xc3\xad "
              "v\xc3\xbdstup: " +
                  c.reason + "\n");
  }
#endif
}

#ifndef _WIN32
// The longest line of a run, terminal line ends and escape codes left out.
std::size_t longestLine(const std::string& out) {
  const std::string plain =
      std::regex_replace(out, std::regex("\x1b\\[[0-9;]*m|\r"), "");
  std::size_t longest = 0;
  std::istringstream in(plain);
  for (std::string line; std::getline(in, line);) {
    longest = std::max(longest, line.size());
  }
  return longest;
}

// Lines fit the terminal; elsewhere COLUMNS, else 80. Twenty keys in the
// range 0..19 need 84 columns unfolded, and at least 27 folded.
TEST(Walkthrough, FitsItsLinesToTheTerminalElseToColumnsElseTo80) {
  const struct {
    const char* name;
    ChildOutput output;
    std::vector<std::string> env;
    std::size_t width;
  } cases[] = {
      {"pipe, COLUMNS unset", ChildOutput::kPipe, {}, 80},
      {"pipe, COLUMNS=40", ChildOutput::kPipe, {"COLUMNS=40"}, 40},
      {"pipe, COLUMNS=abc", ChildOutput::kPipe, {"COLUMNS=abc"}, 80},
      {"pipe, COLUMNS=0", ChildOutput::kPipe, {"COLUMNS=0"}, 80},
      {"terminal, COLUMNS=200",
       ChildOutput::kTerminal,
       {"COLUMNS=200"},
       kTerminalColumns},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ChildOptions options;
    options.args = {"--seed", "7"};
    options.output = c.output;
    options.extraEnv = c.env;
    if (std::getenv("COLUMNS") != nullptr && c.env.empty()) {
      options.extraEnv = {"COLUMNS="};  // as if unset: not a number
    }
    const ChildResult run = runChild(kWalkthrough, "", options);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const std::size_t longest = longestLine(run.out);
    EXPECT_LE(longest, c.width) << run.out;
    EXPECT_GT(longest, c.width - 10) << "the width left unused:\n" << run.out;
  }
}

TEST(Walkthrough, ColoursATerminalUnlessNoColorIsSet) {
  if (std::getenv("NO_COLOR") != nullptr) {
    GTEST_SKIP() << "NO_COLOR is set for the tests themselves";
  }
  ChildOptions options;
  options.args = {"1", "0", "1"};
  options.output = ChildOutput::kTerminal;
  EXPECT_NE(runChild(kWalkthrough, "", options).out.find("\x1b["),
            std::string::npos);
  for (const char* setting : {"NO_COLOR=1", "NO_COLOR="}) {
    SCOPED_TRACE(setting);
    options.extraEnv = {setting};
    const ChildResult run = runChild(kWalkthrough, "", options);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.out.find("sorted A"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find('\x1b'), std::string::npos);
  }
}

// Sets variables of this process, and so of the children it starts, while
// it lives. Not extraEnv: under an emulator, of two entries with one name
// the later may win, and this process has set LC_ALL.
class ScopedEnvironment {
 public:
  explicit ScopedEnvironment(const std::vector<std::string>& settings) {
    for (const std::string& setting : settings) {
      const std::size_t equals = setting.find('=');
      const std::string name = setting.substr(0, equals);
      const char* old = std::getenv(name.c_str());
      saved_.push_back({name, old != nullptr, old != nullptr ? old : ""});
      setenv(name.c_str(), setting.c_str() + equals + 1, 1);
    }
  }
  ~ScopedEnvironment() {
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
      if (it->wasSet) {
        setenv(it->name.c_str(), it->value.c_str(), 1);
      } else {
        unsetenv(it->name.c_str());
      }
    }
  }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  struct Saved {
    std::string name;
    bool wasSet;
    std::string value;
  };
  std::vector<Saved> saved_;
};

// Without --lang, the language is the one that the first of LC_ALL,
// LC_MESSAGES and LANG that is set and not empty names.
TEST(Walkthrough, SpeaksTheLanguageItsEnvironmentAsksFor) {
  const std::string czech =
      "T\xc5\x99\xc3\xad"
      "d\xc4\x9bn\xc3\xad po\xc4\x8d\xc3\xadt\xc3\xa1n\xc3\xadm: 2 "
      "kl\xc3\xad\xc4\x8d"
      "e v rozsahu";
  const std::string english = "Counting sort of 2 keys in the key range";
  const struct {
    std::vector<std::string> env, args;
    bool czech;
  } cases[] = {
      {{"LC_ALL=", "LC_MESSAGES=", "LANG=cs_CZ.UTF-8"}, {}, true},
      {{"LC_ALL=C", "LC_MESSAGES=", "LANG=cs_CZ.UTF-8"}, {}, false},
      {{"LC_ALL=", "LC_MESSAGES=cs_CZ.UTF-8", "LANG=en_US.UTF-8"}, {}, true},
      {{"LC_ALL=cs_CZ.UTF-8", "LC_MESSAGES=C", "LANG=C"}, {}, true},
      {{"LC_ALL=", "LC_MESSAGES=", "LANG="}, {}, false},
      {{"LC_ALL=", "LC_MESSAGES=", "LANG=cs_CZ.UTF-8"},
       {"--lang", "en"},
       false},
      {{"LC_ALL=C", "LC_MESSAGES=", "LANG="}, {"--lang=cs"}, true},
  };
  for (const auto& c : cases) {
    std::string shown;
    for (const auto& part : c.env) shown += part + " ";
    for (const auto& part : c.args) shown += part + " ";
    SCOPED_TRACE(shown);
    const ScopedEnvironment environment(c.env);
    ChildOptions options;
    options.args = c.args;
    options.args.insert(options.args.end(), {"1", "0"});
    const ChildResult run = runChild(kWalkthrough, "", options);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out.find(czech) != std::string::npos, c.czech) << run.out;
    EXPECT_EQ(run.out.find(english) != std::string::npos, !c.czech) << run.out;
  }
}
#endif

}  // namespace
