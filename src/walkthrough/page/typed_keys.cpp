/*
 * Turns the two text fields of the page, keys and K, into one JSON string: a trace, or the problem
 * that stopped it. traceTypedFields cuts a joined buffer in two and hands both parts to
 * traceTypedKeys, which has readTypedKeys split and check them. Only when that returns no problem
 * does a sort run, so the sorts never see keys or a K that were refused. Nothing is kept between
 * calls.
 */
#include "walkthrough/page/typed_keys.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "walkthrough/cli/arguments.h"
#include "walkthrough/page/trace_json.h"
#include "walkthrough/trace/trace.h"
#include "walkthrough/words/catalogue.h"

namespace walkthrough {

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
    // Here `at` is on a non-separator, so the word has at least one character and the loop moves
    // on. "3, 1" gives "3" and "1"; text of separators alone gives an empty vector.
    std::size_t end = at;
    while (end < text.size() && !isSeparator(text[end])) ++end;
    found.push_back(text.substr(at, end - at));
    at = end;
  }
  return found;
}

// The problem in every language, `language` first, and its field.
std::string errorJson(const Problem& problem, Language language) {
  std::string texts;
  for (const Language each : languagesFrom(language)) {
    // `texts` is empty only before the first language, so commas fall between entries and not
    // before them.
    texts += std::string(texts.empty() ? "" : ",") + "\"" + languageCode(each) +
             "\":" + jsonString(describe(problem, each));
  }
  return "{\"error\":{" + texts + "},\"field\":\"" +
         (problem.field == Field::range ? "range" : "keys") + "\"}";
}

}  // namespace

// The first problem found is the one returned: no keys, then more than one word for K, then a bad
// K, then a bad key. `parsed` is not cleared here, so callers pass an empty vector.
std::optional<Problem> readTypedKeys(const std::string& keys,
                                     const std::string& range,
                                     std::vector<std::int32_t>& parsed,
                                     std::int32_t& k, bool radix) {
  const std::int32_t largest = radix ? kMaxRadixRange : kMaxWalkthroughRange;
  const std::vector<std::string> keyWords = words(keys);
  const std::vector<std::string> rangeWords = words(range);
  if (keyWords.empty()) {
    return Problem{Field::keys, Message::typeAKey, {}};
  }
  // Stays empty when the K field is blank, which lets checkKeys tell a missing K from a typed one.
  std::optional<std::int32_t> given;
  if (rangeWords.size() > 1) {
    return Problem{Field::range, Message::oneK, {asShown(range)}};
  }
  if (!rangeWords.empty()) {
    std::int32_t value = 0;
    if (auto problem = parseRange(rangeWords.front(), "K", value, largest)) {
      return problem;
    }
    given = value;
  }
  if (auto problem = parseKeys(keyWords, parsed)) return problem;
  return checkKeys(parsed, given, false, RangeSource::field, k, largest);
}

std::string traceTypedKeys(const std::string& keys, const std::string& range,
                           Language language, Placement placement, bool radix) {
  std::vector<std::int32_t> parsed;
  std::int32_t k = 0;
  if (const auto problem = readTypedKeys(keys, range, parsed, k, radix)) {
    return errorJson(*problem, language);
  }
  const auto range32 = static_cast<std::uint32_t>(k);
  return radix ? radixJson(traceRadixSort(parsed, range32, placement), language)
               : traceJson(traceCountingSort(parsed, range32, placement),
                           language);
}

std::string traceTypedFields(const std::string& fields, std::size_t keysSize,
                             Language language, Placement placement,
                             bool radix) {
  // Capping the split keeps the second substr within the string, as a start past the end would
  // throw. With "3 1 25" and a `keysSize` of 5, the keys are "3 1 2" and K is "5"; with 9, K is
  // blank.
  const std::size_t split = std::min(keysSize, fields.size());
  return traceTypedKeys(fields.substr(0, split), fields.substr(split), language,
                        placement, radix);
}

}  // namespace walkthrough
