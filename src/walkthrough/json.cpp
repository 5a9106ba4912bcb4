#include "walkthrough/json.h"

#include <cstdint>
#include <map>
#include <vector>

#include "walkthrough/words.h"

namespace {

template <typename T>
std::string jsonArray(const std::vector<T>& values) {
  std::string json = "[";
  for (std::size_t i = 0; i < values.size(); ++i) {
    json += (i > 0 ? "," : "") + std::to_string(values[i]);
  }
  return json + ']';
}

// For each key, which of the keys of its value it is (1, 2, ...), or 0 when
// no other key has its value: how the page tells equal keys apart.
std::vector<std::uint32_t> occurrences(const std::vector<std::int32_t>& keys) {
  std::map<std::int32_t, std::uint32_t> total, seen;
  for (const auto key : keys) ++total[key];
  std::vector<std::uint32_t> result;
  for (const auto key : keys) {
    result.push_back(total[key] > 1 ? ++seen[key] : 0);
  }
  return result;
}

// A step as [phase, at, key, position, value]: the value is what the one
// counter it changes holds afterwards (C[key], or C[at] for a sum), or the
// key itself for a copy, which changes A[at].
std::string stepJson(const TraceStep& step) {
  static const char* const kPhases[] = {"\"count\"", "\"sum\"", "\"place\"",
                                        "\"copy\""};
  const auto changed = static_cast<std::size_t>(
      step.phase == Phase::sum ? step.at
                               : static_cast<std::uint32_t>(step.key));
  const std::string value = step.phase == Phase::copy
                                ? std::to_string(step.key)
                                : std::to_string(step.counts[changed]);
  return std::string("[") + kPhases[static_cast<int>(step.phase)] + "," +
         std::to_string(step.at) + "," + std::to_string(step.key) + "," +
         std::to_string(step.position) + "," + value + "]";
}

}  // namespace

std::string jsonString(const std::string& text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string json = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      json += '\\';
      json += c;
    } else if (byte < 0x20 || c == '<' || c == '>' || c == '&') {
      json += "\\u00";
      json += kHex[byte >> 4];
      json += kHex[byte & 0xf];
    } else {
      json += c;
    }
  }
  return json + '"';
}

std::string traceJson(const Trace& trace) {
  const TraceWords words = traceWords(trace, Medium::page);
  std::string json =
      "{\"keys\":" + jsonArray(trace.keys) +
      ",\"range\":" + std::to_string(trace.range) +
      ",\"seed\":" + (trace.seed ? std::to_string(*trace.seed) : "null") +
      ",\"occurrence\":" + jsonArray(occurrences(trace.keys)) +
      ",\n\"steps\":[";
  for (std::size_t i = 0; i < trace.steps.size(); ++i) {
    json += (i == 0 ? "" : i % 8 == 0 ? ",\n" : ",") + stepJson(trace.steps[i]);
  }
  json += "],\n\"words\":{\"seed\":" + jsonString(words.seed) +
          ",\"title\":" + jsonString(words.title) +
          ",\"keys\":" + jsonString(words.keys) +
          ",\"counting\":" + jsonString(words.counting) +
          ",\"sums\":" + jsonString(words.sums) +
          ",\"placement\":" + jsonString(words.placement) +
          ",\"output\":" + jsonString(words.output) +
          ",\"copy\":" + jsonString(words.copy) + "}}";
  return json;
}
