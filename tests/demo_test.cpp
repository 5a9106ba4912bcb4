/*
 * Checks that fillRandomKeys follows the std::rand sequence and that printKeys writes the exact
 * text and flushes at the right places. The first is tested by reseeding and replaying the draws,
 * the second by swapping a recording buffer into std::cout for the length of each test.
 */
#include "demo.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

TEST(FillRandomKeys, DrawsOneKeyPerIndexFromTheSeededSequence) {
  constexpr unsigned kSeed = 12345;
  // -1 cannot come from a draw, so a key left unwritten shows.
  std::vector<std::int32_t> keys(1000, -1);
  std::srand(kSeed);
  fillRandomKeys(keys.data(), static_cast<std::uint32_t>(keys.size()));

  std::srand(kSeed);
  for (std::size_t i = 0; i < keys.size(); ++i) {
    ASSERT_EQ(keys[i], std::rand() % kKeyRange) << "at index " << i;
    ASSERT_GE(keys[i], 0);
    ASSERT_LT(keys[i], kKeyRange);
  }
}

TEST(FillRandomKeys, WritesOnlyTheCountedKeys) {
  std::int32_t keys[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
  fillRandomKeys(keys, 5);
  for (int i = 5; i < 8; ++i) EXPECT_EQ(keys[i], -1) << "at index " << i;
}

TEST(FillRandomKeys, MakesNoDrawForANullArrayOrZeroCount) {
  constexpr unsigned kSeed = 99;
  std::srand(kSeed);
  const int firstDraw = std::rand();

  std::int32_t keys[2] = {-1, -1};
  std::srand(kSeed);
  fillRandomKeys(nullptr, 20);
  fillRandomKeys(keys, 0);
  // Had either call drawn a number, this would be the second of the sequence.
  EXPECT_EQ(std::rand(), firstDraw);
  EXPECT_EQ(keys[0], -1);
}

// Standard output as the listing sees it: the text, and where it was flushed.
class RecordingBuf : public std::stringbuf {
 public:
  std::vector<std::size_t> flushedAt;

 protected:
  // Runs at each flush of the stream; the text's length at that moment is the position recorded.
  int sync() override {
    flushedAt.push_back(str().size());
    return std::stringbuf::sync();
  }
};

// The old buffer must be put back before out_ is destroyed, or std::cout would keep a dangling
// pointer.
class PrintKeys : public ::testing::Test {
 protected:
  void SetUp() override { saved_ = std::cout.rdbuf(&out_); }
  void TearDown() override { std::cout.rdbuf(saved_); }

  RecordingBuf out_;

 private:
  std::streambuf* saved_ = nullptr;
};

TEST_F(PrintKeys, WritesEachKeyWithASpaceThenTwoFlushedLineEnds) {
  const std::int32_t keys[] = {3, 0, 19, 7, 10};
  printKeys(keys, 5);
  EXPECT_EQ(out_.str(), "3 0 19 7 10 \n\n");
  // The keys with their spaces take 12 characters, so the two line ends are flushed at 13 and 14.
  EXPECT_EQ(out_.flushedAt, (std::vector<std::size_t>{13, 14}));
}

TEST_F(PrintKeys, WritesNegativeKeysWithTheirSign) {
  const std::int32_t keys[] = {-5, 0, 2147483647};
  printKeys(keys, 3);
  EXPECT_EQ(out_.str(), "-5 0 2147483647 \n\n");
}

TEST_F(PrintKeys, WritesOnlyTheLineEndsForZeroCount) {
  const std::int32_t keys[] = {1};
  printKeys(keys, 0);
  EXPECT_EQ(out_.str(), "\n\n");
  EXPECT_EQ(out_.flushedAt, (std::vector<std::size_t>{1, 2}));
}

TEST_F(PrintKeys, WritesNothingForANullArray) {
  printKeys(nullptr, 20);
  EXPECT_EQ(out_.str(), "");
  EXPECT_TRUE(out_.flushedAt.empty());
}

}  // namespace
