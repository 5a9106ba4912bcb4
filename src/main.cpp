#include <csignal>
#include <cstdlib>
#include <iostream>

#include "demo.h"
#include "sort/counting_sort.h"

int main() {
#ifdef SIGPIPE
  // A reader that goes away must only fail our writes, not end the run: the
  // program carries on through every cycle and still exits with status 0.
  std::signal(SIGPIPE, SIG_IGN);
#endif
  std::srand(clockSeed());

  for (int cycle = 0; cycle < kCycles; ++cycle) {
    std::cout << "Nesetrideno: " << std::endl;
    fillRandomKeys(sampleKeys, kSampleSize);
    printKeys(sampleKeys, kSampleSize);
    countingSort(sampleKeys, kSampleSize, kKeyRange);
    std::cout << "Setrideno: " << std::endl;
    printKeys(sampleKeys, kSampleSize);
  }

  // Waits for one non-whitespace character; end of input or a failed read
  // ends the wait too. The character itself is not used.
  char answer = 0;
  std::cin >> answer;
  return 0;
}
