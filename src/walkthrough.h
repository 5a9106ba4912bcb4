#ifndef COUNTING_SORT_WALKTHROUGH_H_
#define COUNTING_SORT_WALKTHROUGH_H_

#include <cstddef>
#include <iosfwd>
#include <string>
#include <vector>

// The most keys, and the largest key range, that the walkthrough shows: a
// table of either still reads well, folded into a few blocks of columns.
constexpr unsigned kMaxWalkthroughKeys = 100;
constexpr int kMaxWalkthroughRange = 100;

// The width of output that goes nowhere in particular.
constexpr std::size_t kDefaultWidth = 80;

// What the output is shown on.
struct Terminal {
  bool colour = false;  // mark the key being placed and its counter
  std::size_t width = kDefaultWidth;  // columns a line may fill
};

// Runs counting_sort_walkthrough with its command-line arguments `args` (the
// program name left out): sorts the given keys, or 20 keys drawn as the
// demonstration draws them, with the sort's own steps and writes every stage
// to `out`, fitted to `terminal`.
//
// With --html FILE it writes a page that replays the steps in a browser to
// FILE, through a temporary file in the same folder, and nothing to `out`.
//
// Returns the exit status: 0; 1 after a one-line message on `err` when the
// page could not be written (no file is left behind); or 2 after a one-line
// usage error on `err`, in which case nothing at all is written to `out`.
int runWalkthrough(const std::vector<std::string>& args, std::ostream& out,
                   std::ostream& err, const Terminal& terminal);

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

#endif  // COUNTING_SORT_WALKTHROUGH_H_
