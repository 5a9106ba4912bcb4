#include <exception>
#include <iostream>
#include <limits>
#include <string>
#include <vector>

#include "walkthrough/cli/arguments.h"
#include "walkthrough/cli/command_line.h"
#include "walkthrough/words/catalogue.h"

using namespace walkthrough;  // the program's own names

int main(int argc, char** argv) {
  // Every character shown in a Windows console, whatever its code page.
  const ConsoleText output(std::cout), errors(std::cerr);
  int status = 1;
  Language language = Language::en;
  try {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const Language asked = environmentLanguage();
    language = languageArgument(args).value_or(asked);
    status = runWalkthrough(args, std::cin, std::cout, std::cerr,
                            Terminal{colourWanted(), outputWidth(), asked});
  } catch (const std::exception& e) {
    // Out of memory, say: one line and status 1, as for any other failure.
    std::cerr << "counting_sort_walkthrough: " << e.what() << "\n";
  }
  std::cout.flush();
  const bool written = static_cast<bool>(std::cout);
  // Started by a double click, the window would close before anyone read it.
  if (aloneInConsoleWindow()) {
    std::cout << render(language, Message::pressEnter) << std::flush;
    std::cin.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
  }
  return written ? status : 1;  // output that could not be written fails
}
