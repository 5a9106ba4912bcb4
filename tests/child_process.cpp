/*
 * Starts a program as a child process with redirected standard streams, feeds its input, collects
 * its output and fetches its exit status, once with Win32 calls and once with POSIX ones. Each
 * half supplies its own Impl, readChunk, stop, writeInput, closeInput and waitFor; readLines,
 * finish and runChild are shared and reach the system only through these. Standard output gathers
 * in out_, so finish still returns the text that earlier readLines calls have taken. A read loop
 * fixes one deadline at its start, so a child that keeps trickling output cannot extend it.
 */
#include "child_process.h"

#include <algorithm>
#include <stdexcept>
#include <thread>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX  // std::min and std::max, not the macros
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

extern char** environ;
#endif

namespace {

using Clock = std::chrono::steady_clock;

// What one read from a child's output got.
enum class Chunk {
  kRead,  // some output
  kEnd,   // the end of the output: the child has closed it
  kLate,  // nothing before the deadline
};

// Counts "\r\n" once as well; a last line without its line end does not count.
int countNewlines(const std::string& text) {
  return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// The time from now to `deadline`, none once it has passed.
std::chrono::milliseconds timeLeft(Clock::time_point deadline) {
  // The cast drops fractions: 0.9 ms left becomes 0, and a wait for that long only looks.
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
      deadline - Clock::now());
  // A negative timeout would make poll wait without limit.
  return std::max(left, std::chrono::milliseconds(0));
}

}  // namespace

#ifdef _WIN32

namespace {

// Nulls the caller's handle, so that closing twice, by closeInput and later by ~Impl, is harmless.
void closeHandle(HANDLE& handle) {
  if (handle != nullptr) CloseHandle(handle);
  handle = nullptr;
}

// Reads one chunk of what has arrived by `deadline`. ReadFile on a pipe
// waits as long as nothing arrives, so the pipe is looked into first: a
// broken pipe, once read to its end, is the end of the output.
Chunk readChunk(HANDLE from, std::string& into, Clock::time_point deadline) {
  for (;;) {
    DWORD available = 0;
    if (!PeekNamedPipe(from, nullptr, 0, nullptr, &available, nullptr)) {
      return Chunk::kEnd;
    }
    if (available > 0) {
      char buffer[4096];
      DWORD got = 0;
      // Asks for no more than has arrived, so that ReadFile returns without waiting.
      if (!ReadFile(from, buffer, std::min<DWORD>(available, sizeof buffer),
                    &got, nullptr) ||
          got == 0) {
        return Chunk::kEnd;
      }
      into.append(buffer, got);
      return Chunk::kRead;
    }
    // Tested only after the look into the pipe: output already there is returned even when the
    // deadline has passed.
    if (Clock::now() >= deadline) return Chunk::kLate;
    Sleep(5);
  }
}

}  // namespace

// A null handle is one not open. These close only after ~ChildProcess has run stop(), which still
// needs `process`.
struct ChildProcess::Impl {
  HANDLE process = nullptr;
  HANDLE in = nullptr;
  HANDLE out = nullptr;
  HANDLE err = nullptr;

  ~Impl() {
    for (HANDLE* handle : {&process, &in, &out, &err}) closeHandle(*handle);
  }
};

ChildProcess::ChildProcess(const std::string& program,
                           const ChildOptions& options)
    : impl_(std::make_unique<Impl>()) {
  if (options.input != ChildInput::kPipe ||
      options.output != ChildOutput::kPipe || !options.extraEnv.empty()) {
    throw std::runtime_error("only piped streams are supported on Windows");
  }
  SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  HANDLE childIn = nullptr, childOut = nullptr, childErr = nullptr;
  if (!CreatePipe(&childIn, &impl_->in, &inherit, 0) ||
      !CreatePipe(&impl_->out, &childOut, &inherit, 0) ||
      !CreatePipe(&impl_->err, &childErr, &inherit, 0)) {
    throw std::runtime_error("CreatePipe failed");
  }
  // Both ends of each pipe were created inheritable. If the child inherited our end of its own
  // input, closing ours would not bring it the end of input.
  for (HANDLE own : {impl_->in, impl_->out, impl_->err}) {
    SetHandleInformation(own, HANDLE_FLAG_INHERIT, 0);
  }

  // Each part is quoted, so that a space inside a path or an argument does not split it: program
  // `a b` with argument `c` gives `"a b" "c"`.
  std::string commandLine = "\"" + program + "\"";
  for (const auto& arg : options.args) commandLine += " \"" + arg + "\"";

  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = childIn;
  startup.hStdOutput = childOut;
  startup.hStdError = childErr;
  PROCESS_INFORMATION info{};
  // wine, with many tests starting programs at once, now and then fails a
  // start that succeeds a moment later: a few tries before giving up.
  BOOL started = FALSE;
  DWORD error = 0;
  for (int attempt = 0; attempt < 3 && !started; ++attempt) {
    if (attempt > 0) Sleep(200);
    // With no application name given, the program is taken from the first quoted part of the
    // command line. TRUE lets the child inherit its three pipe ends.
    started = CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr,
                             TRUE, 0, nullptr, nullptr, &startup, &info);
    // Kept at once, because later system calls may overwrite the last error.
    if (!started) error = GetLastError();
  }
  // While this process holds a writing end, the pipe does not break and readChunk cannot report
  // kEnd.
  closeHandle(childIn);
  closeHandle(childOut);
  closeHandle(childErr);
  if (!started) {
    throw std::runtime_error("cannot start " + program + " (error " +
                             std::to_string(error) + ")");
  }
  CloseHandle(info.hThread);
  impl_->process = info.hProcess;
}

ChildProcess::~ChildProcess() { stop(); }

void ChildProcess::stop() {
  // A zero timeout only asks whether the child still runs.
  if (WaitForSingleObject(impl_->process, 0) == WAIT_TIMEOUT) {
    TerminateProcess(impl_->process, 1);
    // Termination is asynchronous, so this waits until the process has really gone.
    WaitForSingleObject(impl_->process, INFINITE);
  }
}

void ChildProcess::writeInput(const std::string& text) {
  DWORD written = 0;
  WriteFile(impl_->in, text.data(), static_cast<DWORD>(text.size()), &written,
            nullptr);
}

void ChildProcess::closeInput() { closeHandle(impl_->in); }

// Leaves the process handle open, so a later call, such as the one in finish, gets the same code
// again.
std::optional<int> ChildProcess::waitFor(std::chrono::milliseconds timeout) {
  if (WaitForSingleObject(impl_->process,
                          static_cast<DWORD>(timeout.count())) !=
      WAIT_OBJECT_0) {
    return std::nullopt;
  }
  DWORD code = 0;
  GetExitCodeProcess(impl_->process, &code);
  return static_cast<int>(code);
}

#else  // POSIX

namespace {

// Leaves -1 behind, so that a second close cannot hit an unrelated descriptor that was given the
// same number.
void closeFd(int& fd) {
  if (fd >= 0) close(fd);
  fd = -1;
}

// O_CLOEXEC makes the originals vanish at execve; the copies that dup2 makes lack the flag and
// stay open in the child.
void makePipe(int fds[2]) {
  if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
}

// A pseudo-terminal in place of a pipe: ends[0] the parent's side, ends[1]
// the child's.
void openTerminal(int ends[2]) {
  // O_NOCTTY keeps the terminal from becoming this process's controlling terminal.
  ends[0] = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (ends[0] < 0 || grantpt(ends[0]) != 0 || unlockpt(ends[0]) != 0) {
    throw std::runtime_error("cannot open a pseudo-terminal");
  }
  ends[1] = open(ptsname(ends[0]), O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (ends[1] < 0) throw std::runtime_error("cannot open the terminal side");
  // Sized before the fork, so that the child finds this width at its first query.
  winsize size{};
  size.ws_row = 24;
  size.ws_col = kTerminalColumns;
  if (ioctl(ends[1], TIOCSWINSZ, &size) != 0) {
    throw std::runtime_error("cannot size the pseudo-terminal");
  }
}

// Reads one chunk of what has arrived by `deadline`. An error is the end of
// the output too: a terminal whose other side has closed reports one there.
Chunk readChunk(int from, std::string& into, Clock::time_point deadline) {
  // The output is -1 for kClosed and kFull. poll ignores a negative descriptor and would sit out
  // the whole deadline.
  if (from < 0) return Chunk::kEnd;
  pollfd ready{from, POLLIN, 0};
  int polled;
  do {
    // The time left is worked out anew on each try, so that interrupting signals do not lengthen
    // the wait.
    polled = poll(&ready, 1, static_cast<int>(timeLeft(deadline).count()));
  } while (polled < 0 && errno == EINTR);
  if (polled == 0) return Chunk::kLate;
  if (polled < 0) return Chunk::kEnd;
  char buffer[4096];
  ssize_t got;
  do {
    got = read(from, buffer, sizeof buffer);
  } while (got < 0 && errno == EINTR);
  if (got <= 0) return Chunk::kEnd;
  into.append(buffer, static_cast<std::size_t>(got));
  return Chunk::kRead;
}

// Exit status 3 gives 3; death by SIGKILL, signal 9, gives 128 + 9 = 137.
int decodeStatus(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}

}  // namespace

// exitCode is set once waitpid has collected the child. From then on pid must not be signalled or
// waited for, as the system may reuse the number.
struct ChildProcess::Impl {
  pid_t pid = -1;
  std::optional<int> exitCode;
  int in = -1;
  int out = -1;
  int err = -1;

  ~Impl() {
    for (int* fd : {&in, &out, &err}) closeFd(*fd);
  }
};

ChildProcess::ChildProcess(const std::string& program,
                           const ChildOptions& options)
    : impl_(std::make_unique<Impl>()) {
  // A child that has gone must fail our writes, not end the test.
  signal(SIGPIPE, SIG_IGN);

  // Everything the child needs is built before fork. A build whose programs
  // run under an emulator names it first.
#ifdef CSORT_CHILD_LAUNCHER
  std::vector<std::string> argStore{CSORT_CHILD_LAUNCHER, program};
#else
  std::vector<std::string> argStore{program};
#endif
  argStore.insert(argStore.end(), options.args.begin(), options.args.end());
  // These pointers lead into argStore, which must not grow or move a string before execve.
  std::vector<char*> argv;
  for (auto& arg : argStore) argv.push_back(arg.data());
  argv.push_back(nullptr);
  std::vector<std::string> envStore = options.extraEnv;
  std::vector<char*> envp;
  // The extra entries first: the first of two entries with one name wins.
  for (auto& entry : envStore) envp.push_back(entry.data());
  for (char** e = environ; *e != nullptr; ++e) envp.push_back(*e);
  envp.push_back(nullptr);

  // -1 marks an end that was not opened; closeFd passes over it.
  int inPipe[2] = {-1, -1}, outPipe[2] = {-1, -1}, errPipe[2] = {-1, -1};
  if (options.input == ChildInput::kPipe) makePipe(inPipe);
  if (options.output == ChildOutput::kPipe ||
      options.output == ChildOutput::kBrokenPipe) {
    makePipe(outPipe);
  }
  // Closed before the fork, so that no process holds a reading end by the time the child writes.
  if (options.output == ChildOutput::kBrokenPipe) closeFd(outPipe[0]);
  makePipe(errPipe);
  const int full = options.output == ChildOutput::kFull
                       ? open("/dev/full", O_WRONLY | O_CLOEXEC)
                       : -1;
  if (options.output == ChildOutput::kFull && full < 0) {
    throw std::runtime_error("cannot open /dev/full");
  }
  // Fills the same two places as makePipe, so the code below treats the terminal as a pipe.
  if (options.output == ChildOutput::kTerminal) openTerminal(outPipe);

  impl_->pid = fork();
  if (impl_->pid == 0) {
    // An ignored signal stays ignored across execve, so the parent's setting must be undone here.
    signal(SIGPIPE, SIG_DFL);  // the child starts as a shell would start it
    if (options.input == ChildInput::kPipe) {
      dup2(inPipe[0], 0);
    } else if (options.input == ChildInput::kDirectory) {
      const int folder = open("/", O_RDONLY | O_DIRECTORY);
      // _exit, not exit: the copied process must not run the parent's exit handlers or flush its
      // buffered output a second time.
      if (folder < 0) _exit(126);
      dup2(folder, 0);
    } else {
      close(0);
    }
    if (options.output == ChildOutput::kClosed) {
      close(1);
    } else {
      dup2(options.output == ChildOutput::kFull ? full : outPipe[1], 1);
    }
    dup2(errPipe[1], 2);
    execve(argv[0], argv.data(), envp.data());
    // Reached only when execve fails. The parent sees this as exit code 127, not as an exception
    // from the constructor.
    _exit(127);
  }
  // The parent's copies of the child's ends must go, or reading would not come to an end after the
  // child exits.
  closeFd(inPipe[0]);
  closeFd(outPipe[1]);
  closeFd(errPipe[1]);
  int fullFd = full;
  closeFd(fullFd);
  impl_->in = inPipe[1];
  impl_->out = outPipe[0];
  impl_->err = errPipe[0];
  // Thrown only after impl_ owns the remaining ends: ~ChildProcess does not run for a failed
  // constructor, but ~Impl does and closes them.
  if (impl_->pid < 0) throw std::runtime_error("fork failed");
}

ChildProcess::~ChildProcess() { stop(); }

// Does nothing once the exit code is known, so it can follow waitFor or finish.
void ChildProcess::stop() {
  if (impl_->pid > 0 && !impl_->exitCode) {
    kill(impl_->pid, SIGKILL);
    int status = 0;
    while (waitpid(impl_->pid, &status, 0) < 0 && errno == EINTR) {
    }
    impl_->exitCode = decodeStatus(status);
  }
}

// Repeats after partial writes and interruptions. It gives up silently on other errors, such as
// EPIPE from a child that has gone, and writes nothing after closeInput.
void ChildProcess::writeInput(const std::string& text) {
  std::size_t done = 0;
  while (impl_->in >= 0 && done < text.size()) {
    const ssize_t put =
        write(impl_->in, text.data() + done, text.size() - done);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return;
    done += static_cast<std::size_t>(put);
  }
}

void ChildProcess::closeInput() { closeFd(impl_->in); }

std::optional<int> ChildProcess::waitFor(std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!impl_->exitCode) {
    int status = 0;
    // WNOHANG returns at once, so even a zero timeout checks the child one time before giving up.
    const pid_t done = waitpid(impl_->pid, &status, WNOHANG);
    if (done == impl_->pid) {
      impl_->exitCode = decodeStatus(status);
    } else if (std::chrono::steady_clock::now() >= deadline) {
      break;
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  return impl_->exitCode;
}

#endif

// `count` is a total since the start, not per call: a second readLines(18) returns at once if 18
// lines are in. The last chunk may bring more than was asked for.
std::string ChildProcess::readLines(int count) {
  const auto deadline = Clock::now() + kReadPatience;
  while (countNewlines(out_) < count &&
         readChunk(impl_->out, out_, deadline) == Chunk::kRead) {
  }
  return out_;
}

ChildResult ChildProcess::finish() {
  // A child that reads to the end of its input would otherwise never finish.
  closeInput();
  const auto deadline = Clock::now() + kReadPatience;
  ChildResult result;
  Chunk last;
  while ((last = readChunk(impl_->out, out_, deadline)) == Chunk::kRead) {
  }
  // Standard error is read only once standard output has ended, and within what is left of the
  // same deadline.
  if (last == Chunk::kEnd) {
    while ((last = readChunk(impl_->err, result.err, deadline)) ==
           Chunk::kRead) {
    }
  }
  result.out = out_;
  // If either stream ran late, the exit is not waited for and the child is stopped.
  const std::optional<int> code =
      last == Chunk::kEnd ? waitFor(timeLeft(deadline)) : std::nullopt;
  if (!code) stop();
  // Stays -1 for a killed child, even where stop() has recorded 137.
  result.exitCode = code.value_or(-1);
  return result;
}

ChildResult runChild(const std::string& program, const std::string& input,
                     const ChildOptions& options) {
  ChildProcess child(program, options);
  child.writeInput(input);
  return child.finish();
}
