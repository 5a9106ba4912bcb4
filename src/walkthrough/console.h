#ifndef COUNTING_SORT_WALKTHROUGH_CONSOLE_H_
#define COUNTING_SORT_WALKTHROUGH_CONSOLE_H_

// What the walkthrough learns of the console it writes to: the only place
// that asks the operating system.

#include <cstddef>

// The width of output that goes nowhere in particular.
constexpr std::size_t kDefaultWidth = 80;

// What the output is shown on.
struct Terminal {
  bool colour = false;  // mark the key being placed and its counter
  std::size_t width = kDefaultWidth;  // columns a line may fill
};

// The columns of the terminal that standard output shows on (a console
// window on Windows), else COLUMNS when it holds a positive number, else
// kDefaultWidth.
std::size_t outputWidth();

// True when standard output is a terminal and the NO_COLOR environment
// variable is not set. On Windows it also switches the console to escape-code
// processing, and answers false where that cannot be done.
bool colourWanted();

// True when standard output is a console window that no other process shares:
// the program was started from Explorer, and the window closes as it exits.
// Never on systems other than Windows.
bool aloneInConsoleWindow();

#endif  // COUNTING_SORT_WALKTHROUGH_CONSOLE_H_
