#include "walkthrough/page/trace_json.h"

#include <cstdint>
#include <vector>

#include "walkthrough/words/explanations.h"
#include "walkthrough/words/utf8.h"

namespace walkthrough {

namespace {

template <typename T>
std::string jsonArray(const std::vector<T>& values) {
  std::string json = "[";
  for (std::size_t i = 0; i < values.size(); ++i) {
    json += (i > 0 ? "," : "") + std::to_string(values[i]);
  }
  return json + ']';
}

// What the one cell that a step changes holds afterwards: C[key] after a
// count or a placement, C[at] after a sum, A[at] (the key) after a copy, and
// every counter after clearing.
std::int64_t changedValue(const TraceStep& step) {
  switch (step.phase) {
    case Phase::sum:
      return step.counts[step.at];
    case Phase::copy:
      return step.key;
    case Phase::clear:
      return 0;
    default:
      return step.counts[static_cast<std::size_t>(step.key)];
  }
}

// A step as [phase, at, key, position, value].
std::string stepJson(const TraceStep& step) {
  static const char* const kPhases[] = {"\"clear\"", "\"count\"", "\"sum\"",
                                        "\"place\"", "\"copy\""};
  return std::string("[") + kPhases[static_cast<int>(step.phase)] + "," +
         std::to_string(step.at) + "," + std::to_string(step.key) + "," +
         std::to_string(step.position) + "," +
         std::to_string(changedValue(step)) + "]";
}

// Practice's question and its reason for each step that asks one: for
// steps[i] at [i], null for the others.
std::string questionsJson(const Trace& trace, Language language) {
  std::string json = "[";
  for (std::size_t i = 0; i < trace.steps.size(); ++i) {
    json += i == 0 ? "" : ",\n";
    const auto question = stepQuestion(trace, i, Medium::page, language);
    json += question ? "[" + jsonString(question->question) + "," +
                           jsonString(question->because) + "]"
                     : "null";
  }
  return json + ']';
}

std::string wordsJson(const Trace& trace, Language language) {
  const TraceWords words = traceWords(trace, Medium::page, language);
  return "{\"seed\":" + jsonString(words.seed) +
         ",\"title\":" + jsonString(words.title) +
         ",\"keys\":" + jsonString(words.keys) +
         ",\"clearing\":" + jsonString(words.clearing) +
         ",\"counting\":" + jsonString(words.counting) +
         ",\"sums\":" + jsonString(words.sums) +
         ",\"placement\":" + jsonString(words.placement) +
         ",\"output\":" + jsonString(words.output) +
         ",\"copy\":" + jsonString(words.copy) +
         ",\"practice\":" + jsonString(words.practice) +
         ",\"right\":" + jsonString(words.right) +
         ",\"notANumber\":" + jsonString(words.notANumber) +
         ",\"score\":" + jsonString(words.score) +
         ",\"phaseScore\":" + jsonString(words.phaseScore) +
         ",\"countingName\":" + jsonString(words.countingName) +
         ",\"sumsName\":" + jsonString(words.sumsName) +
         ",\"placementName\":" + jsonString(words.placementName) + "}";
}

}  // namespace

std::string jsonString(const std::string& text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string json = "\"";
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = utf8CharLength(text, at);
    const char c = text[at];
    const auto byte = static_cast<unsigned char>(c);
    if (length == 0) {
      // Not UTF-8: the byte as the text "\xHH".
      json += "\\\\x";
      json += kHex[byte >> 4];
      json += kHex[byte & 0xf];
      ++at;
      continue;
    }
    if (c == '"' || c == '\\') {
      json += '\\';
      json += c;
    } else if (byte < 0x20 || c == '<' || c == '>' || c == '&') {
      json += "\\u00";
      json += kHex[byte >> 4];
      json += kHex[byte & 0xf];
    } else {
      json.append(text, at, length);
    }
    at += length;
  }
  return json + '"';
}

std::string traceJson(const Trace& trace, Language language, WordsIn wordsIn) {
  std::string json =
      "{\"keys\":" + jsonArray(trace.keys) +
      ",\"range\":" + std::to_string(trace.range) +
      ",\"seed\":" + (trace.seed ? std::to_string(*trace.seed) : "null") +
      ",\"occurrence\":" + jsonArray(occurrences(trace.keys)) +
      ",\n\"steps\":[";
  for (std::size_t i = 0; i < trace.steps.size(); ++i) {
    json += (i == 0 ? "" : i % 8 == 0 ? ",\n" : ",") + stepJson(trace.steps[i]);
  }
  // The languages written: the one asked for first.
  std::vector<Language> languages{language};
  if (wordsIn == WordsIn::everyLanguage) {
    for (const Language other : kLanguages) {
      if (other != language) languages.push_back(other);
    }
  }
  std::string questions, words;
  for (const Language each : languages) {
    const std::string code = std::string("\"") + languageCode(each) + "\":";
    questions +=
        (questions.empty() ? "" : ",\n") + code + questionsJson(trace, each);
    words += (words.empty() ? "" : ",\n") + code + wordsJson(trace, each);
  }
  return json + "],\n\"questions\":{" + questions + "},\n\"words\":{" + words +
         "},\n\"lang\":\"" + languageCode(language) + "\"}";
}

}  // namespace walkthrough
