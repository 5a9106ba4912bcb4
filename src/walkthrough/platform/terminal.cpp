#include "walkthrough/platform/terminal.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <system_error>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX  // std::min and std::max, not the macros
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#ifndef ENABLE_VIRTUAL_TERMINAL_PROCESSING
#define ENABLE_VIRTUAL_TERMINAL_PROCESSING 0x0004
#endif
#else
#include <sys/ioctl.h>
#include <unistd.h>
#endif

#include "walkthrough/words/utf8.h"

namespace walkthrough {

#ifdef _WIN32
namespace {

// UTF-8 in, UTF-16 out to a console through WriteConsoleW, a line at a time
// (or a few thousand bytes, when a line is that long) and whatever is
// complete when the stream is flushed: a character cut between two writes
// waits for its other bytes.
class ConsoleBuffer : public std::streambuf {
 public:
  explicit ConsoleBuffer(HANDLE console) : console_(console) {}
  ~ConsoleBuffer() override { write(pending_.size()); }

 protected:
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) {
      return traits_type::not_eof(c);
    }
    pending_ += traits_type::to_char_type(c);
    return writeLines() ? c : traits_type::eof();
  }

  std::streamsize xsputn(const char* text, std::streamsize count) override {
    pending_.append(text, static_cast<std::size_t>(count));
    return writeLines() ? count : 0;
  }

  int sync() override { return write(completeUtf8Length(pending_)) ? 0 : -1; }

 private:
  static constexpr std::size_t kLongLine = 4096;  // bytes

  bool writeLines() {
    const std::size_t end = pending_.rfind('\n');
    if (end != std::string::npos) return write(end + 1);
    return pending_.size() < kLongLine || write(completeUtf8Length(pending_));
  }

  // Writes the first `length` bytes waiting; false when the console fails.
  bool write(std::size_t length) {
    const std::u16string utf16 = utf16FromUtf8(pending_.substr(0, length));
    pending_.erase(0, length);
    // A line ends in CR LF, as the C library's text mode writes it.
    std::wstring wide;
    wide.reserve(utf16.size());
    for (const char16_t unit : utf16) {
      if (unit == u'\n') wide += L'\r';
      wide += static_cast<wchar_t>(unit);
    }
    for (std::size_t done = 0; done < wide.size();) {
      const auto chunk =
          static_cast<DWORD>(std::min<std::size_t>(wide.size() - done, 8192));
      DWORD written = 0;
      if (!WriteConsoleW(console_, wide.data() + done, chunk, &written,
                         nullptr) ||
          written == 0) {
        return false;
      }
      done += written;
    }
    return true;
  }

  HANDLE console_;
  std::string pending_;
};

}  // namespace
#endif

std::size_t outputWidth() {
#ifdef _WIN32
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (GetConsoleScreenBufferInfo(GetStdHandle(STD_OUTPUT_HANDLE), &info)) {
    return static_cast<std::size_t>(info.srWindow.Right - info.srWindow.Left) +
           1;
  }
#else
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) {
    return size.ws_col;
  }
#endif
  if (const char* columns = std::getenv("COLUMNS")) {
    const char* const last = columns + std::strlen(columns);
    std::size_t width = 0;
    const auto [end, ec] = std::from_chars(columns, last, width);
    if (ec == std::errc() && end == last && width > 0) return width;
  }
  return kDefaultWidth;
}

bool colourWanted() {
  if (std::getenv("NO_COLOR") != nullptr) return false;
#ifdef _WIN32
  // A console shows escape codes once asked to; anything else gets none.
  const HANDLE console = GetStdHandle(STD_OUTPUT_HANDLE);
  DWORD mode = 0;
  return GetConsoleMode(console, &mode) &&
         SetConsoleMode(console, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING);
#else
  return isatty(STDOUT_FILENO) == 1;
#endif
}

bool marksShown() {
#ifdef _WIN32
  DWORD mode = 0;
  return !GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mode);
#else
  return true;
#endif
}

bool aloneInConsoleWindow() {
#ifdef _WIN32
  DWORD mode = 0;
  DWORD processes[2];
  return GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mode) &&
         GetConsoleProcessList(processes, 2) == 1;
#else
  return false;
#endif
}

Language environmentLanguage() {
#ifdef _WIN32
  const unsigned systemLanguage = PRIMARYLANGID(GetUserDefaultUILanguage());
#else
  const unsigned systemLanguage = 0;
#endif
  return languageFromEnvironment(
      [](const char* name) -> const char* { return std::getenv(name); },
      systemLanguage);
}

ConsoleText::ConsoleText(std::ostream& stream) : stream_(stream) {
#ifdef _WIN32
  const HANDLE handle = GetStdHandle(&stream == &std::cerr ? STD_ERROR_HANDLE
                                                           : STD_OUTPUT_HANDLE);
  DWORD mode = 0;
  if (!GetConsoleMode(handle, &mode)) return;  // redirected: UTF-8 bytes
  stream_.flush();
  console_ = std::make_unique<ConsoleBuffer>(handle);
  previous_ = stream_.rdbuf(console_.get());
#endif
}

ConsoleText::~ConsoleText() {
  if (!console_) return;
  stream_.flush();
  stream_.rdbuf(previous_);
}

}  // namespace walkthrough
