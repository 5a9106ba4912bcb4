/*
 * Hands the arguments after the program name to runWalkthrough, then flushes std::cout before
 * testing it, so late write errors count.
 */
#include <iostream>
#include <string>
#include <vector>

#include "walkthrough.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const int status = runWalkthrough(args, std::cout, std::cerr,
                                    Terminal{colourWanted(), outputWidth()});
  std::cout.flush();
  return std::cout ? status : 1;  // output that could not be written fails
}
