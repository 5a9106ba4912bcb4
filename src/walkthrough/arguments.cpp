/*
 * Turns argument words into a Request and checks keys and a key range against the walkthrough's
 * limits. One pass in parseArguments stores each option as it is met and sets the other words
 * aside, and parseKeys converts those at the end. A refusal travels back as a Problem whose text
 * quotes the offending word through asShown, and nullopt means success. checkKeys is a separate
 * step for afterwards: it needs at least one key and settles the range to sort with.
 */
#include "walkthrough/arguments.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <system_error>

#include "demo.h"
#include "walkthrough/utf8.h"

namespace {

// Parses all of `text` as a decimal integer of type T: an optional minus
// and digits, nothing else. A word with any other character is not a
// number, however many digits come before it.
template <typename T>
std::errc parseWhole(const std::string& text, T& value) {
  // Skips a leading minus, so that both "" (size 0) and "-" (size 1) are caught below as having no
  // digits.
  const std::size_t digits = text.rfind('-', 0) == 0 ? 1 : 0;
  if (text.size() == digits ||
      text.find_first_not_of("0123456789", digits) != std::string::npos) {
    return std::errc::invalid_argument;
  }
  // from_chars takes no minus for an unsigned T, so "-5" as a seed is invalid_argument. Digits too
  // large for T give result_out_of_range, which parseKeys reports differently.
  return std::from_chars(text.data(), text.data() + text.size(), value).ec;
}

bool isOption(const std::string& arg) {
  // A minus before a digit starts a negative key, so "-5" is no option; nor is "-" alone.
  return arg.size() > 1 && arg[0] == '-' && (arg[1] < '0' || arg[1] > '9');
}

Problem keysProblem(std::string message) {
  return {Field::keys, std::move(message)};
}

}  // namespace

std::string asShown(const std::string& arg) {
  constexpr std::size_t kShown = 40;  // bytes of `arg`, at the most
  static constexpr char kHex[] = "0123456789abcdef";
  std::string shown = "'";
  std::size_t at = 0;
  while (at < arg.size()) {
    const std::size_t length = utf8CharLength(arg, at);
    // Stops before a character that would cross the limit, so none is cut in half: a 3-byte one
    // starting at byte 39 is left out whole.
    if (at + std::max<std::size_t>(length, 1) > kShown) break;
    const auto byte = static_cast<unsigned char>(arg[at]);
    // Length 0 marks a byte that starts no valid character. It is spelled out in hex, 0xff as
    // \xff, and the scan moves on by one byte.
    if (length == 0) {
      shown += "\\x";
      shown += kHex[byte >> 4];
      shown += kHex[byte & 0xf];
    } else if (byte < 0x20 || byte == 0x7f) {
      shown += '?';
    } else {
      shown.append(arg, at, length);
    }
    at += std::max<std::size_t>(length, 1);
  }
  return shown + (at < arg.size() ? "...'" : "'");
}

std::optional<Problem> parseArguments(const std::vector<std::string>& args,
                                      Request& request) {
  std::vector<std::string> keyTexts;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (optionsEnded || !isOption(arg)) {
      keyTexts.push_back(arg);
      continue;
    }
    if (arg == "--") {
      optionsEnded = true;
      continue;
    }
    if (arg == "-h" || arg == "--help") {
      request.help = true;
      return std::nullopt;
    }
    if (arg == "--practice") {
      request.practice = true;
      continue;
    }
    const std::size_t equals = arg.find('=');
    const std::string name = arg.substr(0, equals);
    if (name != "--range" && name != "--seed" && name != "--html") {
      return keysProblem("unknown option " + asShown(arg));
    }
    std::string value;
    if (equals != std::string::npos) {
      value = arg.substr(equals + 1);
    } else if (i + 1 < args.size()) {
      // The next word is taken whatever it looks like, even "--" or another option, and the
      // increment keeps the loop from reading it again.
      value = args[++i];
    } else {
      return keysProblem("option " + name + " needs a value");
    }
    if (name == "--html") {
      if (value.empty()) return keysProblem("--html needs a file name");
      request.page = value;
    } else if (name == "--range") {
      std::int32_t k = 0;
      if (auto problem = parseRange(value, name, k)) return problem;
      request.range = k;
    } else {
      std::uint32_t s = 0;
      if (parseWhole(value, s) != std::errc()) {
        return keysProblem(
            "--seed takes a whole number from 0 to 4294967295, not " +
            asShown(value));
      }
      request.seed = s;
    }
  }
  // Keys are converted after the loop, so a help option is honoured even when a bad key stands
  // before it.
  return parseKeys(keyTexts, request.keys);
}

std::optional<std::int64_t> wholeNumber(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return std::nullopt;
  const std::size_t last = text.find_last_not_of(" \t\r\n");
  std::int64_t value = 0;
  // Trims the ends only: " 42 " gives first 1, last 2 and so "42", while "4 2" still fails on its
  // inner blank.
  if (parseWhole(text.substr(first, last - first + 1), value) != std::errc()) {
    return std::nullopt;
  }
  return value;
}

std::optional<Problem> parseKeys(const std::vector<std::string>& words,
                                 std::vector<std::int32_t>& keys) {
  if (words.size() > kMaxWalkthroughKeys) {
    return keysProblem("at most " + std::to_string(kMaxWalkthroughKeys) +
                       " keys, not " + std::to_string(words.size()));
  }
  for (const std::string& text : words) {
    std::int32_t key = 0;
    const std::errc ec = parseWhole(text, key);
    if (ec == std::errc::result_out_of_range) {
      return keysProblem("key " + asShown(text) + " does not fit in 32 bits");
    }
    if (ec != std::errc()) {
      return keysProblem("key " + asShown(text) + " is not a decimal integer");
    }
    keys.push_back(key);
  }
  return std::nullopt;
}

std::optional<Problem> parseRange(const std::string& text,
                                  const std::string& name, std::int32_t& k) {
  // `k` may already hold a refused number here, such as 0, so callers should use it only when no
  // problem is returned.
  if (parseWhole(text, k) != std::errc() || k < 1 || k > kMaxWalkthroughRange) {
    return Problem{Field::range, name + " takes a whole number from 1 to " +
                                     std::to_string(kMaxWalkthroughRange) +
                                     ", not " + asShown(text)};
  }
  return std::nullopt;
}

std::optional<Problem> checkKeys(const std::vector<std::int32_t>& keys,
                                 std::optional<std::int32_t> given, bool drawn,
                                 std::int32_t& range) {
  const std::int32_t limit = given.value_or(kMaxWalkthroughRange);
  for (const std::int32_t key : keys) {
    if (key < 0 || key >= limit) {
      return keysProblem("key " + std::to_string(key) +
                         " is outside the key range 0.." +
                         std::to_string(limit - 1));
    }
  }
  // Dereferencing needs a non-empty `keys`. Adding 1 makes the largest key fit: keys 3 and 7 give
  // range 8, unless a range was given or the keys were drawn.
  const std::int32_t largest = *std::max_element(keys.begin(), keys.end());
  range = given.value_or(drawn ? kKeyRange : largest + 1);
  return std::nullopt;
}
