// libFuzzer target: the input chooses the key range and the keys, inside and
// outside the sort's contract.
//
// Layout: byte 0 is a mode, bytes 1..4 the key range k (little-endian int32),
// then 4 bytes per key. With an even mode and k >= 1 every key is reduced into
// 0 .. k - 1; otherwise keys are taken as they come.
//
// In contract the result must equal std::sort of the input; out of contract
// the array must come back exactly as it went in.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "sort/counting_sort.h"

namespace {

// Keeps the counter block small enough to fuzz quickly; ranges at or below
// zero pass through unchanged.
constexpr std::int32_t kMaxRange = 1 << 16;

std::int32_t readInt32(const std::uint8_t* bytes) {
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = (value << 8) | bytes[i];
  std::int32_t result;
  std::memcpy(&result, &value, sizeof result);
  return result;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  constexpr std::size_t kHeader = 5;
  std::uint8_t header[kHeader] = {};  // short inputs read as zero-padded
  if (size > 0) std::memcpy(header, data, std::min(size, kHeader));
  const bool reduceKeys = (header[0] & 1) == 0;
  std::int32_t range = readInt32(header + 1);
  if (range > kMaxRange) range = 1 + range % kMaxRange;

  std::vector<std::int32_t> keys(size > kHeader ? (size - kHeader) / 4 : 0);
  for (std::size_t i = 0; i < keys.size(); ++i) {
    keys[i] = readInt32(data + kHeader + 4 * i);
    if (reduceKeys && range >= 1) {
      keys[i] = static_cast<std::int32_t>(static_cast<std::uint32_t>(keys[i]) %
                                          static_cast<std::uint32_t>(range));
    }
  }
  const bool inContract =
      range >= 1 &&
      std::all_of(keys.begin(), keys.end(),
                  [&](std::int32_t key) { return key >= 0 && key < range; });

  std::vector<std::int32_t> expected = keys;
  if (inContract) std::sort(expected.begin(), expected.end());
  countingSort(keys.data(), static_cast<std::uint32_t>(keys.size()), range);
  if (keys != expected) std::abort();
  return 0;
}
