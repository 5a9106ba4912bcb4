/*
 * Turns the text of two input fields into JSON, either a trace or an error. The fields are split
 * into words, put together as a command line, parsed and then checked against the range, all
 * before the sort runs, because traceCountingSort requires every key in 0 .. K - 1. The first
 * check that fails ends the work and names its field.
 */
#include "walkthrough/typed_keys.h"

#include <cstdint>
#include <optional>
#include <vector>

#include "walkthrough/arguments.h"
#include "walkthrough/json.h"
#include "walkthrough/trace.h"

namespace {

bool isSeparator(char c) {
  return c == ' ' || c == ',' || c == '\t' || c == '\n' || c == '\r';
}

// The words of `text` between separators; runs of separators count as one.
std::vector<std::string> words(const std::string& text) {
  std::vector<std::string> found;
  std::size_t at = 0;
  while (at < text.size()) {
    if (isSeparator(text[at])) {
      ++at;
      continue;
    }
    std::size_t end = at;
    while (end < text.size() && !isSeparator(text[end])) ++end;
    found.push_back(text.substr(at, end - at));
    at = end;
  }
  return found;
}

std::string errorJson(const std::string& message, const char* field) {
  // Only the message is escaped; `field` goes in as it is, so it must need no escaping.
  return "{\"error\":" + jsonString(message) + ",\"field\":\"" + field + "\"}";
}

}  // namespace

std::string traceTypedKeys(const std::string& keys, const std::string& range) {
  const std::vector<std::string> keyWords = words(keys);
  const std::vector<std::string> rangeWords = words(range);
  if (keyWords.empty()) return errorJson("type at least one key", "keys");
  if (rangeWords.size() > 1) {
    return errorJson("K is one whole number, not " + asShown(range), "range");
  }

  // As a command line: the range as --range, then every word a key.
  std::vector<std::string> args;
  if (!rangeWords.empty()) args = {"--range", rangeWords.front()};
  // By convention this ends the options, so that a word such as -5 is taken as a key.
  args.push_back("--");
  args.insert(args.end(), keyWords.begin(), keyWords.end());
  Request request;
  if (const auto problem = parseArguments(args, request)) {
    // rfind from position 0 matches only at the very start of the message.
    return errorJson(*problem,
                     problem->rfind("--range", 0) == 0 ? "range" : "keys");
  }
  std::int32_t k = 0;
  if (const auto problem = checkKeys(request.keys, request.range, false, k)) {
    return errorJson(*problem, "keys");
  }
  return traceJson(
      traceCountingSort(request.keys, static_cast<std::uint32_t>(k)));
}

std::string traceTypedFields(const std::string& fields) {
  // Splits at the first NUL only; a later one stays in the K field.
  const std::size_t split = fields.find('\0');
  if (split == std::string::npos) return traceTypedKeys(fields, "");
  return traceTypedKeys(fields.substr(0, split), fields.substr(split + 1));
}
