/*
 * Turns a recorded trace into one HTML page by filling in a template held in memory.
 * writeTracePage copies the template, swaps its stylesheet link, empty trace element and script
 * link for inline content, then writes the result to the stream. The trace element is filled by
 * traceJson, which assembles its JSON as text, with jsonArray for numbers and jsonString for
 * prose.
 */
#include "walkthrough/page.h"

#include <cstdint>
#include <cstdio>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "walkthrough/words.h"
#include "walkthrough_page_files.h"

namespace {

// A JSON string that is safe inside a script element: no "</script>".
std::string jsonString(const std::string& text) {
  std::string json = "\"";
  for (const char c : text) {
    // Plain char may be signed, and then the bytes of a non-ASCII UTF-8 character would compare
    // below 0x20 and be escaped one by one; as unsigned they pass through unchanged.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      json += '\\';
      json += c;
    } else if (byte < 0x20 || c == '<' || c == '>' || c == '&') {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
      json += escaped;
    } else {
      json += c;
    }
  }
  return json + '"';
}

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
  // Totals need a pass of their own, since the first of two equal keys must already count as
  // repeated. Keys 3, 1, 3 give 1, 0, 2.
  std::map<std::int32_t, std::uint32_t> total, seen;
  for (const auto key : keys) ++total[key];
  std::vector<std::uint32_t> result;
  for (const auto key : keys) {
    result.push_back(total[key] > 1 ? ++seen[key] : 0);
  }
  return result;
}

std::string traceJson(const Trace& trace) {
  const TraceWords words = traceWords(trace, Medium::page);
  std::string json =
      "{\"keys\":" + jsonArray(trace.keys) +
      ",\"range\":" + std::to_string(trace.range) +
      ",\"seed\":" + (trace.seed ? std::to_string(*trace.seed) : "null") +
      ",\"counts\":" + jsonArray(trace.counts) +
      ",\"sums\":" + jsonArray(trace.sums) + ",\"placements\":[";
  for (std::size_t i = 0; i < trace.placements.size(); ++i) {
    const TracePlacement& p = trace.placements[i];
    // Each placement writes out its own whole counter array, so the JSON grows with placements
    // times counters.
    json += std::string(i > 0 ? "," : "") + "\n{\"j\":" + std::to_string(p.j) +
            ",\"key\":" + std::to_string(p.key) +
            ",\"position\":" + std::to_string(p.position) +
            ",\"counts\":" + jsonArray(p.counts) + "}";
  }
  json += "],\n\"placed\":" + jsonArray(trace.placed) +
          ",\"origins\":" + jsonArray(trace.origins) +
          ",\"sorted\":" + jsonArray(trace.sorted) +
          ",\"occurrence\":" + jsonArray(occurrences(trace.keys)) +
          ",\n\"words\":{\"seed\":" + jsonString(words.seed) +
          ",\"title\":" + jsonString(words.title) +
          ",\"keys\":" + jsonString(words.keys) +
          ",\"counting\":" + jsonString(words.counting) +
          ",\"sums\":" + jsonString(words.sums) +
          ",\"placement\":" + jsonString(words.placement) +
          ",\"output\":" + jsonString(words.output) +
          ",\"copy\":" + jsonString(words.copy) + "}}";
  return json;
}

// Replaces the one `from` in `text` with `to`.
void replaceOnce(std::string& text, const std::string& from,
                 const std::string& to) {
  // Only the first match is replaced, and text without one is left as it is with no error, so
  // `from` must match the template byte for byte.
  const std::size_t at = text.find(from);
  if (at != std::string::npos) text.replace(at, from.size(), to);
}

}  // namespace

void writeTracePage(const Trace& trace, std::ostream& out) {
  // The page's source files link their style and script; the page written
  // holds them inline.
  std::string page = kWalkthroughHtml;
  replaceOnce(page, "<link rel=\"stylesheet\" href=\"walkthrough.css\">",
              std::string("<style>\n") + kWalkthroughCss + "</style>");
  // The JSON goes in before the script does: with "<" escaped in its strings, it cannot contain
  // the script tag that the next replacement searches for.
  replaceOnce(page,
              "<script type=\"application/json\" id=\"trace\">{}</script>",
              "<script type=\"application/json\" id=\"trace\">" +
                  traceJson(trace) + "</script>");
  replaceOnce(page, "<script src=\"walkthrough.js\"></script>",
              std::string("<script>\n") + kWalkthroughJs + "</script>");
  out << page;
}
