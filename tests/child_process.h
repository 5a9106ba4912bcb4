#ifndef COUNTING_SORT_TESTS_CHILD_PROCESS_H_
#define COUNTING_SORT_TESTS_CHILD_PROCESS_H_

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// What standard output of a child is connected to. kPipe and kTerminal are
// captured; the others exist to see how a program copes with a hostile
// stream. All but kPipe are available on POSIX systems only.
enum class ChildOutput {
  kPipe,        // captured by the parent
  kClosed,      // descriptor 1 not open at all
  kBrokenPipe,  // a pipe whose reading end is already closed
  kFull,        // /dev/full: every write fails with "no space left"
  kTerminal,    // a pseudo-terminal, captured by the parent as kPipe is
};

// The width of the kTerminal pseudo-terminal, in columns.
constexpr unsigned short kTerminalColumns = 60;

// How long reading a child's output waits, in each call, before it gives up:
// far longer than any run here takes, even in a slow virtual machine where
// starting a program takes seconds, so that a child that stops writing
// fails its test instead of holding it until CTest ends it.
constexpr std::chrono::seconds kReadPatience{30};

// What standard input of a child is connected to. kClosed and kDirectory
// (a folder, which every read fails on, with EISDIR) are POSIX only.
enum class ChildInput { kPipe, kClosed, kDirectory };

struct ChildOptions {
  std::vector<std::string> args;
  std::vector<std::string>
      extraEnv;  // "NAME=value", over inherited ones (POSIX)
  ChildInput input = ChildInput::kPipe;
  ChildOutput output = ChildOutput::kPipe;
};

struct ChildResult {
  // 128 + signal number when a signal ended the child; -1 when it had not
  // ended within kReadPatience, and was killed.
  int exitCode = -1;
  std::string out;
  std::string err;
};

// A program started with piped standard streams. The destructor kills the
// child if it is still running and closes every handle.
class ChildProcess {
 public:
  explicit ChildProcess(const std::string& program,
                        const ChildOptions& options = {});
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  void writeInput(const std::string& text);
  void closeInput();

  // Reads standard output until `count` newlines have arrived, the output
  // ends or kReadPatience has passed; returns everything read so far.
  std::string readLines(int count);

  // The exit code if the child ends within `timeout`, otherwise nothing.
  std::optional<int> waitFor(std::chrono::milliseconds timeout);

  // Closes input, reads both outputs to their end and waits for the exit,
  // for kReadPatience in all; a child still running then is killed.
  ChildResult finish();

 private:
  // Kills the child if it is still running, and waits for it to end.
  void stop();

  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::string out_;
};

// Starts `program`, writes `input`, closes input and collects the result.
ChildResult runChild(const std::string& program, const std::string& input,
                     const ChildOptions& options = {});

#endif  // COUNTING_SORT_TESTS_CHILD_PROCESS_H_
