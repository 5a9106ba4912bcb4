#include <cerrno>
#include <cstdio>
#include <exception>
#include <ios>
#include <iostream>
#include <limits>
#include <optional>
#include <streambuf>
#include <string>
#include <system_error>
#include <vector>

#include "walkthrough/cli/arguments.h"
#include "walkthrough/cli/command_line.h"
#include "walkthrough/words/catalogue.h"

using namespace walkthrough;  // the program's own names

namespace {

// While it lives, what is written to `stream` passes through it to the
// stream's own buffer, so that the first write that fails is seen as it
// fails, with its reason (errno, where the system gives one): a stream only
// keeps that it failed, and errno is long overwritten when the program ends.
class WriteFailureWatch : public std::streambuf {
 public:
  explicit WriteFailureWatch(std::ostream& stream)
      : stream_(stream), inner_(stream.rdbuf()) {
    setp(buffer_, buffer_ + sizeof buffer_);
    stream_.rdbuf(this);
  }
  ~WriteFailureWatch() override {
    sync();
    stream_.rdbuf(inner_);
  }
  WriteFailureWatch(const WriteFailureWatch&) = delete;
  WriteFailureWatch& operator=(const WriteFailureWatch&) = delete;

  bool failed() const { return failed_; }
  // Why the first failure happened, if the system said.
  std::optional<std::string> reason() const {
    if (reason_ == 0) return std::nullopt;
    return std::generic_category().message(reason_);
  }

 protected:
  int_type overflow(int_type c) override {
    if (!pass(false)) return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
      *pptr() = traits_type::to_char_type(c);
      pbump(1);
    }
    return traits_type::not_eof(c);
  }
  int sync() override { return pass(true) ? 0 : -1; }

 private:
  // Hands what is buffered to the stream's own buffer, and flushes that too
  // when `flush`; false when that fails.
  bool pass(bool flush) {
    const std::streamsize size = pptr() - pbase();
    setp(buffer_, buffer_ + sizeof buffer_);
    errno = 0;
    const bool passed = inner_->sputn(buffer_, size) == size &&
                        (!flush || inner_->pubsync() == 0);
    if (!passed && !failed_) {
      failed_ = true;
      reason_ = errno;
    }
    return passed;
  }

  std::ostream& stream_;
  std::streambuf* inner_;
  char buffer_[4096];
  bool failed_ = false;
  int reason_ = 0;
};

// While it lives, what is read from `stream` passes through it from the
// stream's own buffer, so that a read that fails (a folder as standard
// input, or none open) is told from the end of input, as the stream's bad
// state: the standard streams give both as the end of the file, and only
// the C stream `file` beneath them, which they read, keeps which it was.
class ReadFailureWatch : public std::streambuf {
 public:
  ReadFailureWatch(std::istream& stream, std::FILE* file)
      : stream_(stream), inner_(stream.rdbuf()), file_(file) {
    stream_.rdbuf(this);
  }
  ~ReadFailureWatch() override { stream_.rdbuf(inner_); }
  ReadFailureWatch(const ReadFailureWatch&) = delete;
  ReadFailureWatch& operator=(const ReadFailureWatch&) = delete;

 protected:
  int_type underflow() override { return checked(inner_->sgetc()); }
  int_type uflow() override { return checked(inner_->sbumpc()); }

 private:
  // `c`, unless it is the end of input because reading failed: the stream
  // takes what is thrown here for its bad state.
  int_type checked(int_type c) const {
    if (traits_type::eq_int_type(c, traits_type::eof()) &&
        std::ferror(file_) != 0) {
      throw std::ios_base::failure("cannot read");
    }
    return c;
  }

  std::istream& stream_;
  std::streambuf* inner_;
  std::FILE* file_;
};

}  // namespace

int main(int argc, char** argv) {
  // Every character shown in a Windows console, whatever its code page.
  const ConsoleText output(std::cout), errors(std::cerr);
  int status = 1;
  Language language = Language::en;
  bool written = true;
  {
    WriteFailureWatch watch(std::cout);
    const ReadFailureWatch readWatch(std::cin, stdin);
    try {
      const std::vector<std::string> args(argv + 1, argv + argc);
      const Language asked = environmentLanguage();
      language = languageArgument(args).value_or(asked);
      status = runWalkthrough(
          args, std::cin, std::cout, std::cerr,
          Terminal{colourWanted(), outputWidth(), asked, marksShown()});
    } catch (const std::exception& e) {
      // Out of memory, say: one line and status 1, as for any other failure.
      std::cerr << "counting_sort_walkthrough: " << e.what() << "\n";
    }
    std::cout.flush();
    written = !watch.failed() && std::cout;
    // Output that could not be written fails, in one line of its own unless
    // the run has failed with one already.
    if (!written && status == 0) {
      const auto reason = watch.reason();
      std::cerr << "counting_sort_walkthrough: "
                << render(language, Message::cannotWriteOutput)
                << (reason ? ": " + *reason : "") << "\n";
    }
  }
  // Started by a double click, the window would close before anyone read it.
  if (aloneInConsoleWindow()) {
    std::cout << render(language, Message::pressEnter) << std::flush;
    std::cin.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
  }
  return written ? status : 1;
}
