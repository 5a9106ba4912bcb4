// libFuzzer target: the input chooses the key range and the keys, inside and
// outside the sort's contract.
//
// Layout: byte 0 is the mode. Its bit 0 set takes keys as they come (most
// then fall outside 0 .. k - 1); clear, every key is reduced into 0 .. k - 1.
// Its bits 1..7 choose the shape, mostly small so that the fuzzer runs fast,
// with large ranges and long arrays still coming up regularly:
//   0..119    k from one byte (1 .. 256), up to 64 keys from the input
//   120..123  k from two bytes (1 .. 65536), up to 64 keys from the input
//   124, 125  k from one byte, 1024 .. 8191 generated keys
//   126       k from two bytes, 1024 .. 8191 generated keys
//   127       k any 32-bit value (four bytes, capped at 65536), up to 64 keys
// Keys from the input take one byte each (two for a two-byte k), or four when
// taken as they come. Generated keys come from a generator seeded by eight
// input bytes; taken as they come, one of them, at a position the input
// chooses, is a raw 32-bit value. Missing bytes read as zero.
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

constexpr std::int32_t kMaxRange = 1 << 16;
constexpr std::size_t kMaxShortKeys = 64;

class Reader {
 public:
  Reader(const std::uint8_t* data, std::size_t size)
      : data_(data), size_(size) {}

  std::size_t left() const { return size_ - at_; }

  // The next `bytes` bytes as a little-endian number.
  std::uint32_t next(int bytes) {
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) {
      const std::uint32_t byte = at_ < size_ ? data_[at_++] : 0;
      value |= byte << (8 * i);
    }
    return value;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

std::int32_t asInt32(std::uint32_t bits) {
  std::int32_t value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

std::uint32_t reduce(std::uint32_t value, std::int32_t range) {
  return value % static_cast<std::uint32_t>(range);
}

// xorshift64*: cheap, and the same keys for the same seed.
std::uint32_t nextRandom(std::uint64_t& state) {
  state ^= state >> 12;
  state ^= state << 25;
  state ^= state >> 27;
  return static_cast<std::uint32_t>((state * 0x2545F4914F6CDD1DULL) >> 32);
}

std::vector<std::int32_t> decode(const std::uint8_t* data, std::size_t size,
                                 std::int32_t& range) {
  Reader in(data, size);
  const std::uint32_t mode = in.next(1);
  const bool raw = (mode & 1) != 0;
  const std::uint32_t shape = mode >> 1;
  const bool wideRange = (shape >= 120 && shape <= 123) || shape == 126;
  const bool generated = shape >= 124 && shape <= 126;

  if (shape == 127) {
    range = asInt32(in.next(4));
    if (range > kMaxRange) range = 1 + range % kMaxRange;
  } else {
    range = 1 + static_cast<std::int32_t>(in.next(wideRange ? 2 : 1));
  }
  // Ranges below one accept no key: keys are then taken as they come.
  const bool reduceKeys = !raw && range >= 1;

  std::vector<std::int32_t> keys;
  if (generated) {
    keys.resize(1024 + in.next(2) % 7168);
    const std::uint64_t seed = in.next(4) | std::uint64_t{in.next(4)} << 32;
    std::uint64_t state = seed | 1;  // xorshift needs a non-zero state
    for (auto& key : keys) {
      key = static_cast<std::int32_t>(reduce(nextRandom(state), range));
    }
    if (raw) keys[in.next(2) % keys.size()] = asInt32(in.next(4));
    return keys;
  }
  const int width = reduceKeys ? (wideRange ? 2 : 1) : 4;
  keys.resize(
      std::min(in.left() / static_cast<std::size_t>(width), kMaxShortKeys));
  for (auto& key : keys) {
    const std::uint32_t value = in.next(width);
    key = reduceKeys ? static_cast<std::int32_t>(reduce(value, range))
                     : asInt32(value);
  }
  return keys;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  std::int32_t range = 0;
  std::vector<std::int32_t> keys = decode(data, size, range);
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
