/*
 * Answers from the operating system and the environment how standard output is shown. A query that
 * fails is not reported: it leads to a fallback width or to false. No results are kept here, so
 * each call asks again.
 */
#include "walkthrough/console.h"

#include <charconv>
#include <cstdlib>
#include <cstring>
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

std::size_t outputWidth() {
#ifdef _WIN32
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (GetConsoleScreenBufferInfo(GetStdHandle(STD_OUTPUT_HANDLE), &info)) {
    // Both window edges are inclusive, hence the 1: Left 0 and Right 79 make 80 columns.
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
    // The whole value must be a number: "80x" stops before last and "0" is no width, so both give
    // kDefaultWidth.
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

bool aloneInConsoleWindow() {
#ifdef _WIN32
  DWORD mode = 0;
  // Two slots suffice, as only the returned count matters, and it exceeds 1 when the console is
  // shared.
  DWORD processes[2];
  return GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mode) &&
         GetConsoleProcessList(processes, 2) == 1;
#else
  return false;
#endif
}
