/*
 * Reads a typed practice answer and judges it. verdictOf looks for the request to be shown first,
 * then has readAnswer parse a number, then checks its range, and only then compares it with the
 * expected value.
 */
#include "walkthrough/practice/answers.h"

#include <limits>

namespace walkthrough {

namespace {

constexpr const char* kSpace = " \t\r\n";  // around an answer

}  // namespace

std::string answerAsGiven(const std::string& text) {
  const std::size_t first = text.find_first_not_of(kSpace);
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) + 1 - first);
}

bool asksToBeShown(const std::string& text) {
  return answerAsGiven(text) == "?";
}

std::optional<std::int64_t> readAnswer(const std::string& text) {
  const std::size_t first = text.find_first_not_of(kSpace);
  if (first == std::string::npos) return std::nullopt;
  const std::size_t end = text.find_last_not_of(kSpace) + 1;
  const bool negative = text[first] == '-';
  const std::size_t digits = first + (negative || text[first] == '+' ? 1 : 0);
  // A sign with nothing after it is not a number.
  if (digits == end) return std::nullopt;
  constexpr auto kLargest = std::numeric_limits<std::int64_t>::max();
  std::int64_t value = 0;  // negated at the end; kLargest when too large
  for (std::size_t at = digits; at < end; ++at) {
    if (text[at] < '0' || text[at] > '9') return std::nullopt;
    const int digit = text[at] - '0';
    // Tests before multiplying, so the sum cannot overflow. At 922337203685477580 a digit 7 still
    // fits exactly, while 8 gives kLargest. Once there, value stays there, yet the loop runs on so
    // that a later non-digit still rejects the text.
    value = value > (kLargest - digit) / 10 ? kLargest : value * 10 + digit;
  }
  return negative ? -value : value;
}

Verdict verdictOf(const std::string& text, std::int64_t expected,
                  std::size_t choices) {
  if (asksToBeShown(text)) return Verdict::shown;
  const std::optional<std::int64_t> answer = readAnswer(text);
  if (!answer) return Verdict::notAnAnswer;
  // A number outside the choices is no answer rather than a wrong one: with 3 choices, 0 and 4
  // both end here.
  if (choices > 0 &&
      (*answer < 1 || *answer > static_cast<std::int64_t>(choices))) {
    return Verdict::notAnAnswer;
  }
  return *answer == expected ? Verdict::right : Verdict::wrong;
}

}  // namespace walkthrough
