/*
 * Reads the command line into a Request and holds the checks on keys and key range, with each
 * refusal kept as a Message and its arguments until describe renders it. languageArgument scans
 * the words first, so that even a problem with the first word can be told in the language asked
 * for. The main pass of parseArguments then stores the options, but holds back the text of --range
 * and the keys until all options are known. checkKeys runs after that on a non-empty list, and
 * picks the range when none was given.
 */
#include "walkthrough/cli/arguments.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <system_error>

#include "demo.h"
#include "walkthrough/words/catalogue.h"
#include "walkthrough/words/utf8.h"

namespace walkthrough {

namespace {

// Parses all of `text` as a decimal integer of type T: an optional minus
// and digits, nothing else. A word with any other character is not a
// number, however many digits come before it.
template <typename T>
std::errc parseWhole(const std::string& text, T& value) {
  const std::size_t digits = text.rfind('-', 0) == 0 ? 1 : 0;
  if (text.size() == digits ||
      text.find_first_not_of("0123456789", digits) != std::string::npos) {
    return std::errc::invalid_argument;
  }
  // The characters were checked above, so from_chars cannot stop early at a stray one, and its
  // error code alone tells the result: too large for T, or a minus where T is unsigned.
  return std::from_chars(text.data(), text.data() + text.size(), value).ec;
}

bool isOption(const std::string& arg) {
  return arg.size() > 1 && arg[0] == '-' && (arg[1] < '0' || arg[1] > '9');
}

// Problems with options are filed under the keys field too; parseRange is what reports
// Field::range.
Problem keysProblem(Message message, std::vector<MessageArg> args = {}) {
  return {Field::keys, message, std::move(args)};
}

// The options that take a value, as "--name value" or "--name=value".
bool takesValue(const std::string& name) {
  // languageArgument and parseArguments both rely on this list to know which options consume the
  // next word, so a new option with a value belongs here.
  return name == "--range" || name == "--seed" || name == "--html" ||
         name == "--lang";
}

}  // namespace

std::string asShown(const std::string& arg) {
  constexpr std::size_t kShown = 40;  // bytes of `arg`, at the most
  static constexpr char kHex[] = "0123456789abcdef";
  std::string shown = "'";
  std::size_t at = 0;
  while (at < arg.size()) {
    const std::size_t length = utf8CharLength(arg, at);
    // The limit counts bytes of `arg`, not of the result, which can be longer since an invalid
    // byte becomes four characters. An argument of 41 plain letters shows 40 and then the dots.
    if (at + std::max<std::size_t>(length, 1) > kShown) break;
    const auto byte = static_cast<unsigned char>(arg[at]);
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

std::optional<Language> languageArgument(const std::vector<std::string>& args) {
  std::optional<Language> named;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Words after this are keys, even if they look like --lang.
    if (arg == "--") break;
    if (!isOption(arg)) continue;
    const std::size_t equals = arg.find('=');
    const std::string name = arg.substr(0, equals);
    if (!takesValue(name)) continue;
    std::string value;
    if (equals != std::string::npos) {
      value = arg.substr(equals + 1);
    } else if (i + 1 < args.size()) {
      // Skips the value of every such option, not just of --lang: in "--html --lang=cs" the second
      // word is a file name and must not set the language.
      value = args[++i];
    }
    if (name == "--lang") {
      // A name that is not known leaves an earlier good one standing; parseArguments refuses the
      // bad one later. The scan does not stop at --help, so "--help --lang cs" gives the help in
      // that language.
      if (const auto language = languageNamed(value)) named = language;
    }
  }
  return named;
}

std::string describe(const Problem& problem, Language language) {
  return render(language, problem.message, problem.args);
}

std::optional<Problem> parseArguments(const std::vector<std::string>& args,
                                      Request& request) {
  // Must come before any return below, since the caller renders the problem, the help or the
  // version in this language. Without a usable --lang the caller's own choice stays.
  request.language = languageArgument(args).value_or(request.language);
  std::vector<std::string> keyTexts;
  std::vector<std::string> given;  // the options with a value met so far
  // Read once every option is known: --radix allows a larger K.
  std::optional<std::string> rangeText;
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
    if (arg == "--version") {
      request.version = true;
      return std::nullopt;
    }
    if (arg == "--practice") {
      request.practice = true;
      continue;
    }
    if (arg == "--forward" || arg == "--forward=end") {
      // These flags may be repeated, unlike options with a value: the last --forward form decides
      // the placement.
      request.placement = Placement::forwardEnd;
      continue;
    }
    if (arg == "--radix") {
      request.radix = true;
      continue;
    }
    if (arg == "--forward=start") {
      request.placement = Placement::forwardStart;
      continue;
    }
    // Catches the remaining values before the general test, which would call the whole option
    // unknown. For "--forward=up" the message gets 'up'.
    if (arg.rfind("--forward=", 0) == 0) {
      return keysProblem(
          Message::forwardTakes,
          {asShown(arg.substr(std::string("--forward=").size()))});
    }
    const std::size_t equals = arg.find('=');
    const std::string name = arg.substr(0, equals);
    if (!takesValue(name)) {
      return keysProblem(Message::unknownOption, {asShown(arg)});
    }
    // The second would silently win over the first.
    if (std::find(given.begin(), given.end(), name) != given.end()) {
      return keysProblem(Message::optionTwice, {name});
    }
    given.push_back(name);
    std::string value;
    if (equals != std::string::npos) {
      value = arg.substr(equals + 1);
    } else if (i + 1 < args.size()) {
      value = args[++i];
    } else {
      return keysProblem(Message::optionNeedsValue, {name});
    }
    if (name == "--html") {
      if (value.empty()) return keysProblem(Message::htmlNeedsFile);
      request.page = value;
    } else if (name == "--lang") {  // taken before the loop, when good
      if (!languageNamed(value)) {
        return keysProblem(Message::langTakes, {asShown(value)});
      }
    } else if (name == "--range") {
      rangeText = value;
    } else {
      std::uint32_t s = 0;
      if (parseWhole(value, s) != std::errc()) {
        return keysProblem(Message::seedTakes, {asShown(value)});
      }
      request.seed = s;
    }
  }
  if (rangeText) {
    std::int32_t k = 0;
    // The limit depends on --radix, which may stand after --range. A bad range is therefore
    // reported after any problem found in the loop, but before any problem with a key.
    if (auto problem =
            parseRange(*rangeText, "--range", k,
                       request.radix ? kMaxRadixRange : kMaxWalkthroughRange)) {
      return problem;
    }
    request.range = k;
  }
  return parseKeys(keyTexts, request.keys);
}

std::optional<Problem> parseKeys(const std::vector<std::string>& words,
                                 std::vector<std::int32_t>& keys) {
  // The count is checked before anything is appended. A bad word further on, however, leaves the
  // keys before it in `keys`.
  if (words.size() > kMaxWalkthroughKeys) {
    return keysProblem(Message::tooManyKeys,
                       {kMaxWalkthroughKeys, words.size()});
  }
  for (const std::string& text : words) {
    std::int32_t key = 0;
    const std::errc ec = parseWhole(text, key);
    if (ec == std::errc::result_out_of_range) {
      return keysProblem(Message::keyTooLarge, {asShown(text)});
    }
    if (ec != std::errc()) {
      return keysProblem(Message::keyNotInteger, {asShown(text)});
    }
    keys.push_back(key);
  }
  return std::nullopt;
}

std::optional<Problem> parseRange(const std::string& text,
                                  const std::string& name, std::int32_t& k,
                                  std::int32_t largest) {
  // Tests the parse first, so `k` is compared only once it has been read. The limits are
  // inclusive: with `largest` 100, both 1 and 100 pass.
  if (parseWhole(text, k) != std::errc() || k < 1 || k > largest) {
    return Problem{
        Field::range, Message::rangeTakes, {name, largest, asShown(text)}};
  }
  return std::nullopt;
}

std::optional<Problem> checkKeys(const std::vector<std::int32_t>& keys,
                                 std::optional<std::int32_t> given, bool drawn,
                                 RangeSource source, std::int32_t& range,
                                 std::int32_t largestRange) {
  for (const std::int32_t key : keys) {
    if (key < 0) return keysProblem(Message::keyNegative, {key});
  }
  const std::int32_t largest = *std::max_element(keys.begin(), keys.end());
  // Comes before the test against the given K, so that the K suggested there, largest + 1, never
  // exceeds largestRange, and the addition cannot overflow.
  if (largest >= largestRange) {
    return keysProblem(Message::keyAboveLargest,
                       {largest, largestRange, largestRange - 1});
  }
  if (given && largest >= *given) {
    // For keys 3 and 12 with K 10 the arguments are 12, 10, 9 and 13: the key, K, the largest key
    // K allows, and the K that would take it.
    return keysProblem(source == RangeSource::field ? Message::keyAboveK
                                                    : Message::keyAboveRange,
                       {largest, *given, *given - 1, largest + 1});
  }
  // Drawn keys get the full kKeyRange even when the largest one drawn is smaller.
  range = given.value_or(drawn ? kKeyRange : defaultRange(keys));
  return std::nullopt;
}

std::int32_t defaultRange(const std::vector<std::int32_t>& keys) {
  return *std::max_element(keys.begin(), keys.end()) + 1;
}

}  // namespace walkthrough
