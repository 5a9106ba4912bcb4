#ifndef COUNTING_SORT_DEMO_H_
#define COUNTING_SORT_DEMO_H_

#include <cstdint>

// Demonstration cycles in one run.
constexpr int kCycles = 3;
// Keys drawn, listed and sorted in each cycle.
constexpr std::uint32_t kSampleSize = 20;
// Keys lie in 0 .. kKeyRange - 1; also the key range handed to the sort.
constexpr std::int32_t kKeyRange = 20;

// The program-wide key array, zero at start, overwritten whole by every cycle.
extern std::int32_t sampleKeys[kSampleSize];

// The seed of a run: the current calendar time in seconds, as unsigned 32 bits.
std::uint32_t clockSeed();

// Stores count fresh keys rand() % kKeyRange into keys[0] .. keys[count - 1],
// one draw per key in index order. A null array or a count of 0 makes no draw.
void fillRandomKeys(std::int32_t* keys, std::uint32_t count);

// Writes keys[0] .. keys[count - 1] to standard output, each in decimal and
// followed by one space, then ends that line and writes an empty line (each
// line end flushes). A null array writes nothing at all.
void printKeys(const std::int32_t* keys, std::uint32_t count);

#endif  // COUNTING_SORT_DEMO_H_
