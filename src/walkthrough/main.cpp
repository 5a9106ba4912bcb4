#include <exception>
#include <iostream>
#include <limits>
#include <string>
#include <vector>

#include "walkthrough/command_line.h"

int main(int argc, char** argv) {
  int status = 1;
  try {
    const std::vector<std::string> args(argv + 1, argv + argc);
    status = runWalkthrough(args, std::cin, std::cout, std::cerr,
                            Terminal{colourWanted(), outputWidth()});
  } catch (const std::exception& e) {
    // Out of memory, say: one line and status 1, as for any other failure.
    std::cerr << "counting_sort_walkthrough: " << e.what() << "\n";
  }
  std::cout.flush();
  const bool written = static_cast<bool>(std::cout);
  // Started by a double click, the window would close before anyone read it.
  if (aloneInConsoleWindow()) {
    std::cout << "Press Enter to close this window." << std::flush;
    std::cin.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
  }
  return written ? status : 1;  // output that could not be written fails
}
