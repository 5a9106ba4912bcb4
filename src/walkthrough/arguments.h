#ifndef COUNTING_SORT_WALKTHROUGH_ARGUMENTS_H_
#define COUNTING_SORT_WALKTHROUGH_ARGUMENTS_H_

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The most keys, and the largest key range, that the walkthrough shows: a
// table of either still reads well, folded into a few blocks of columns.
constexpr unsigned kMaxWalkthroughKeys = 100;
constexpr int kMaxWalkthroughRange = 100;

// What the walkthrough is asked for. The command line and the page's own
// keys field both go through parseArguments and checkKeys, so that they take
// the same input and say the same about what they refuse.
struct Request {
  bool help = false;
  std::vector<std::int32_t> keys;     // empty: none were given
  std::optional<std::int32_t> range;  // K, when given
  std::optional<std::uint32_t> seed;  // --seed S, when given
  std::optional<std::string> page;    // where to write the page, if asked
};

// Fills `request` from `args` (the program name left out). Returns the
// problem, as one line without a line end, if there is one; -h or --help
// stops parsing with `request.help` set.
std::optional<std::string> parseArguments(const std::vector<std::string>& args,
                                          Request& request);

// Checks that every key in `keys` lies in the key range given, or in
// 0..kMaxWalkthroughRange - 1 when none was, and sets `range` to the range to
// sort with: the one given, else kKeyRange for keys drawn as the
// demonstration draws them, else the largest key + 1. Requires at least one
// key. Returns the problem, if any.
std::optional<std::string> checkKeys(const std::vector<std::int32_t>& keys,
                                     std::optional<std::int32_t> given,
                                     bool drawn, std::int32_t& range);

// An argument as a message shows it: quoted, on one line, cut short when
// long.
std::string asShown(const std::string& arg);

#endif  // COUNTING_SORT_WALKTHROUGH_ARGUMENTS_H_
