#ifndef COUNTING_SORT_WALKTHROUGH_CLI_ARGUMENTS_H_
#define COUNTING_SORT_WALKTHROUGH_CLI_ARGUMENTS_H_

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "walkthrough/trace/trace.h"
#include "walkthrough/words/catalogue.h"
#include "walkthrough/words/language.h"

namespace walkthrough {

// The most keys, and the largest key range, that the walkthrough shows: a
// table of either still reads well, folded into a few blocks of columns.
constexpr unsigned kMaxWalkthroughKeys = 100;
constexpr int kMaxWalkthroughRange = 100;

// What the walkthrough is asked for. The command line and the page's fields
// both go through parseKeys, parseRange and checkKeys, so that they take the
// same input, with the same limits, and say the same about what they refuse.
struct Request {
  bool help = false;
  bool version = false;               // --version
  std::vector<std::int32_t> keys;     // empty: none were given
  std::optional<std::int32_t> range;  // K, when given
  std::optional<std::uint32_t> seed;  // --seed S, when given
  std::optional<std::string> page;    // where to write the page, if asked
  bool practice = false;              // ask the learner each step
  // --forward (=end) or --forward=start: place from the first key to the
  // last, with end or with start positions
  Placement placement = Placement::backward;
  bool radix = false;  // --radix: by digit, K up to kMaxRadixRange
  Language language = Language::en;  // --lang L, else the caller's choice
};

// Which input a problem is about: the keys, or the key range K.
enum class Field { keys, range };

// A problem with the input, as data until it is shown: the field at fault,
// the message that says what is wrong and its arguments. Rendered in the
// reader's language at the edge (a usage error, the page's field), so that
// the same problem can be shown again in another language.
struct Problem {
  Field field;
  Message message;
  std::vector<MessageArg> args;
};

// The problem as one line in `language`, without a line end.
std::string describe(const Problem& problem, Language language);

// Fills `request` from `args` (the program name left out): --lang sets
// `request.language`, wherever it stands. Returns the problem, if there is
// one. -h or --help stops parsing with `request.help` set, --version with
// `request.version`. An option that takes a value may be given once.
std::optional<Problem> parseArguments(const std::vector<std::string>& args,
                                      Request& request);

// The language that --lang names in `args`, if any: the last one before
// "--" that names one ("cs" or "en").
std::optional<Language> languageArgument(const std::vector<std::string>& args);

// Appends the keys written in `words`, each a decimal integer, to `keys`.
// At most kMaxWalkthroughKeys. Returns the problem, if any, as the functions
// below do.
std::optional<Problem> parseKeys(const std::vector<std::string>& words,
                                 std::vector<std::int32_t>& keys);

// Reads the key range K, 1 to `largest` (kMaxRadixRange for a radix run),
// from `text`. `name` is what the user calls it ("--range" on the command
// line, "K" on the page). Returns the problem, if any.
std::optional<Problem> parseRange(const std::string& text,
                                  const std::string& name, std::int32_t& k,
                                  std::int32_t largest = kMaxWalkthroughRange);

// How K is given, which a problem with it names: the command line's option
// --range, or the page's field K.
enum class RangeSource { option, field };

// Checks that every key in `keys` lies in the key range given, or in
// 0..largest - 1 when none was, and sets `range` to the range to
// sort with: the one given, else kKeyRange for keys drawn as the
// demonstration draws them, else defaultRange(keys). Requires at least one
// key. Returns the problem, if any, with how to mend it: a negative key (the
// first), else the largest key when no K, or not the K given, takes it, with
// the K that would, named as `source` names K.
std::optional<Problem> checkKeys(const std::vector<std::int32_t>& keys,
                                 std::optional<std::int32_t> given, bool drawn,
                                 RangeSource source, std::int32_t& range,
                                 std::int32_t largest = kMaxWalkthroughRange);

// The key range that keys given without one are sorted in: the largest
// key + 1. Requires at least one key, none negative.
std::int32_t defaultRange(const std::vector<std::int32_t>& keys);

// An argument as a message shows it: quoted, on one line, cut short at a
// character boundary when long, always valid UTF-8: a control character
// shows as '?', a byte that is not UTF-8 as \xHH.
std::string asShown(const std::string& arg);

}  // namespace walkthrough

#endif  // COUNTING_SORT_WALKTHROUGH_CLI_ARGUMENTS_H_
