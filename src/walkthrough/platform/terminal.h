#ifndef COUNTING_SORT_WALKTHROUGH_PLATFORM_TERMINAL_H_
#define COUNTING_SORT_WALKTHROUGH_PLATFORM_TERMINAL_H_

// What the walkthrough learns of the console it writes to: the only place
// that asks the operating system.

#include <cstddef>
#include <iosfwd>
#include <memory>
#include <streambuf>

#include "walkthrough/words/language.h"

namespace walkthrough {

// The width of output that goes nowhere in particular.
constexpr std::size_t kDefaultWidth = 80;

// What the output is shown on.
struct Terminal {
  bool colour = false;  // mark the key being placed and its counter
  std::size_t width = kDefaultWidth;  // columns a line may fill
  Language language = Language::en;   // unless --lang names another
  bool marks = true;  // ✓ and ✗ show: practice's verdicts carry them
};

// The columns of the terminal that standard output shows on (a console
// window on Windows), else COLUMNS when it holds a positive number, else
// kDefaultWidth.
std::size_t outputWidth();

// True when standard output is a terminal and the NO_COLOR environment
// variable is not set. On Windows it also switches the console to escape-code
// processing, and answers false where that cannot be done.
bool colourWanted();

// Whether ✓ and ✗ show where standard output goes: not in a Windows console,
// whose fonts (Consolas, Lucida Console) lack them, whatever the code page;
// everywhere else the bytes are UTF-8, for a terminal or a file to show.
bool marksShown();

// True when standard output is a console window that no other process shares:
// the program was started from Explorer, and the window closes as it exits.
// Never on systems other than Windows.
bool aloneInConsoleWindow();

// The language the environment asks for (see languageFromEnvironment); on
// Windows, when no variable names one, Czech when the user's language for
// the system's own words is Czech.
Language environmentLanguage();

// While it lives, what is written to `stream`, UTF-8, reaches a Windows
// console through its wide-character output (WriteConsoleW), which shows
// every character whatever the console's code page; `stream` is std::cout
// for standard output or std::cerr for standard error. Output that is not a
// console, and every stream on other systems, is left as it is: UTF-8 bytes.
// At its end it writes what is left and gives `stream` its own buffer back.
class ConsoleText {
 public:
  explicit ConsoleText(std::ostream& stream);
  ~ConsoleText();
  ConsoleText(const ConsoleText&) = delete;
  ConsoleText& operator=(const ConsoleText&) = delete;

 private:
  std::ostream& stream_;
  std::unique_ptr<std::streambuf> console_;  // null: left as it is
  std::streambuf* previous_ = nullptr;
};

}  // namespace walkthrough

#endif  // COUNTING_SORT_WALKTHROUGH_PLATFORM_TERMINAL_H_
