/*
 * Holds the key array the demonstration reuses and the steps around its sort: seeding, drawing and
 * printing. Draws come from std::rand, so std::srand must run before fillRandomKeys for the seed
 * to count.
 */
#include "demo.h"

#include <cstdlib>
#include <ctime>
#include <iostream>

std::int32_t sampleKeys[kSampleSize] = {};

std::uint32_t clockSeed() {
  return static_cast<std::uint32_t>(std::time(nullptr));
}

void fillRandomKeys(std::int32_t* keys, std::uint32_t count) {
  if (keys == nullptr) return;
  for (std::uint32_t i = 0; i < count; ++i) {
    keys[i] = static_cast<std::int32_t>(std::rand() % kKeyRange);
  }
}

void printKeys(const std::int32_t* keys, std::uint32_t count) {
  if (keys == nullptr) return;
  for (std::uint32_t i = 0; i < count; ++i) std::cout << keys[i] << ' ';
  std::cout << std::endl << std::endl;
}
