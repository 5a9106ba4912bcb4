#include "walkthrough/arguments.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <system_error>

#include "demo.h"

namespace {

// Parses all of `text` as a decimal integer of type T.
template <typename T>
std::errc parseWhole(const std::string& text, T& value) {
  const char* const last = text.data() + text.size();
  const auto [end, ec] = std::from_chars(text.data(), last, value);
  if (ec == std::errc() && end != last) return std::errc::invalid_argument;
  return ec;
}

bool isOption(const std::string& arg) {
  return arg.size() > 1 && arg[0] == '-' && (arg[1] < '0' || arg[1] > '9');
}

}  // namespace

std::string asShown(const std::string& arg) {
  constexpr std::size_t kShown = 40;
  std::string shown = arg.substr(0, kShown);
  for (char& c : shown) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
  }
  return "'" + shown + (arg.size() > kShown ? "...'" : "'");
}

std::optional<std::string> parseArguments(const std::vector<std::string>& args,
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
    const std::size_t equals = arg.find('=');
    const std::string name = arg.substr(0, equals);
    if (name != "--range" && name != "--seed" && name != "--html") {
      return "unknown option " + asShown(arg);
    }
    std::string value;
    if (equals != std::string::npos) {
      value = arg.substr(equals + 1);
    } else if (i + 1 < args.size()) {
      value = args[++i];
    } else {
      return "option " + name + " needs a value";
    }
    if (name == "--html") {
      if (value.empty()) return std::string("--html needs a file name");
      request.page = value;
    } else if (name == "--range") {
      std::int32_t k = 0;
      if (parseWhole(value, k) != std::errc() || k < 1 ||
          k > kMaxWalkthroughRange) {
        return "--range takes a whole number from 1 to " +
               std::to_string(kMaxWalkthroughRange) + ", not " + asShown(value);
      }
      request.range = k;
    } else {
      std::uint32_t s = 0;
      if (parseWhole(value, s) != std::errc()) {
        return "--seed takes a whole number from 0 to 4294967295, not " +
               asShown(value);
      }
      request.seed = s;
    }
  }

  if (keyTexts.size() > kMaxWalkthroughKeys) {
    return "at most " + std::to_string(kMaxWalkthroughKeys) + " keys, not " +
           std::to_string(keyTexts.size());
  }
  for (const std::string& text : keyTexts) {
    std::int32_t key = 0;
    const std::errc ec = parseWhole(text, key);
    if (ec == std::errc::result_out_of_range) {
      return "key " + asShown(text) + " does not fit in 32 bits";
    }
    if (ec != std::errc()) {
      return "key " + asShown(text) + " is not a decimal integer";
    }
    request.keys.push_back(key);
  }
  return std::nullopt;
}

std::optional<std::string> checkKeys(const std::vector<std::int32_t>& keys,
                                     std::optional<std::int32_t> given,
                                     bool drawn, std::int32_t& range) {
  const std::int32_t limit = given.value_or(kMaxWalkthroughRange);
  for (const std::int32_t key : keys) {
    if (key < 0 || key >= limit) {
      return "key " + std::to_string(key) + " is outside the key range 0.." +
             std::to_string(limit - 1);
    }
  }
  const std::int32_t largest = *std::max_element(keys.begin(), keys.end());
  range = given.value_or(drawn ? kKeyRange : largest + 1);
  return std::nullopt;
}
