#include "walkthrough/page/trace_json.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "demo.h"
#include "walkthrough/cli/arguments.h"
#include "walkthrough/words/explanations.h"
#include "walkthrough/words/page_words.h"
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

// A step as [phase, at, key, position, value, array, index]: the cell it
// changes (changedCell), A or C at index (null: every cell), and its new
// value.
std::string stepJson(const TraceStep& step) {
  static const char* const kPhases[] = {"\"clear\"",  "\"count\"", "\"sum\"",
                                        "\"starts\"", "\"place\"", "\"copy\""};
  const ChangedCell changed = changedCell(step);
  return std::string("[") + kPhases[static_cast<int>(step.phase)] + "," +
         std::to_string(step.at) + "," + std::to_string(step.key) + "," +
         std::to_string(step.position) + "," + std::to_string(changed.value) +
         ",\"" + changed.array + "\"," +
         (changed.index ? std::to_string(*changed.index) : "null") + "]";
}

// For each language, `language` first: its code and what `write` writes in
// it, as the members of a JSON object ({"en":...,"cs":...}).
template <typename Write>
std::string byLanguage(Language language, Write write) {
  std::string json;
  for (const Language each : languagesFrom(language)) {
    json += std::string(json.empty() ? "" : ",\n") + "\"" + languageCode(each) +
            "\":" + write(each);
  }
  return json;
}

// Practice's question, its reason, the number it expects and what known
// wrong versions answer, [answer, mistake, sentence] each, for each step
// that asks one: for steps[i] at [i], null for the others.
std::string questionsJson(const Trace& trace, Language language) {
  std::string json = "[";
  for (std::size_t i = 0; i < trace.steps.size(); ++i) {
    json += i == 0 ? "" : ",\n";
    const auto question = stepQuestion(trace, i, Medium::page, language);
    if (!question) {
      json += "null";
      continue;
    }
    std::string mistakes;
    for (const StepMistake& known : stepMistakes(trace, i, language)) {
      mistakes += std::string(mistakes.empty() ? "" : ",") + "[" +
                  std::to_string(known.answer) + ",\"" +
                  mistakeKey(known.mistake) + "\"," +
                  jsonString(known.sentence) + "]";
    }
    json += "[" + jsonString(question->question) + "," +
            jsonString(question->because) + "," +
            std::to_string(stepAnswer(trace.steps[i])) + ",[" + mistakes + "]]";
  }
  return json + ']';
}

// The questions about why, in the order asked, each as [before, question,
// [choice, ...], right, because]: `before` the index in steps that it is
// asked before, `right` the right choice's number, from 1.
std::string choicesJson(const Trace& trace, Language language) {
  std::string json = "[";
  for (const ChoiceQuestion& choice : choiceQuestions(trace, language)) {
    std::string listed;
    for (const std::string& text : choice.choices) {
      listed += (listed.empty() ? "" : ",") + jsonString(text);
    }
    json += (json.size() > 1 ? ",\n[" : "[") + std::to_string(choice.before) +
            "," + jsonString(choice.question) + ",[" + listed + "]," +
            std::to_string(choice.right) + "," + jsonString(choice.because) +
            "]";
  }
  return json + ']';
}

// What each step did, in one sentence: the keys alone first.
std::string sentencesJson(const Trace& trace, Language language) {
  std::string json = "[";
  for (std::size_t i = 0; i <= trace.steps.size(); ++i) {
    json +=
        (i == 0 ? "" : ",\n") + jsonString(stepSentence(trace, i, language));
  }
  return json + ']';
}

std::string wordsJson(const Trace& trace, Language language) {
  const TraceWords words = traceWords(trace, Medium::page, language);
  std::string json;
  for (const auto& [name, field] : kTraceWordFields) {
    json += (json.empty() ? "{\"" : ",\"") + std::string(name) +
            "\":" + jsonString(words.*field);
  }
  // Each mistake's name, for the list of the mistakes made most.
  std::string names;
  for (std::size_t kind = 0; kind < kMistakes; ++kind) {
    const auto mistake = static_cast<Mistake>(kind);
    names += std::string(names.empty() ? "" : ",") + "\"" +
             mistakeKey(mistake) +
             "\":" + jsonString(mistakeName(mistake, language));
  }
  return json + ",\"mistakeNames\":{" + names + "}}";
}

// The subscript of each occurrence number from 0 to the largest of
// `occurrence`, as the page writes it after a key.
std::string subscriptsJson(const std::vector<std::uint32_t>& occurrence) {
  std::uint32_t largest = 0;
  for (const std::uint32_t each : occurrence) largest = std::max(largest, each);
  std::string json = "[";
  for (std::uint32_t i = 0; i <= largest; ++i) {
    json += (i > 0 ? "," : "") + jsonString(subscript(i));
  }
  return json + "]";
}

// The page's own words (pageWords) as a JSON object, each group's words an
// object of their own under the group's name.
std::string pageWordsJson(Language language) {
  std::string plain;
  std::vector<std::pair<std::string, std::string>> groups;  // name, members
  for (const auto& [name, text] : pageWords(language)) {
    const std::size_t dot = name.find('.');
    const std::string member =
        jsonString(name.substr(dot + 1)) + ":" + jsonString(text);
    if (dot == std::string::npos) {
      plain += (plain.empty() ? "" : ",") + member;
      continue;
    }
    const std::string group = name.substr(0, dot);
    auto at = groups.begin();
    while (at != groups.end() && at->first != group) ++at;
    if (at == groups.end()) {
      groups.emplace_back(group, member);
    } else {
      at->second += "," + member;
    }
  }
  for (const auto& [group, members] : groups) {
    plain += "," + jsonString(group) + ":{" + members + "}";
  }
  return "{" + plain + "}";
}

}  // namespace

const char* placementName(Placement placement) {
  switch (placement) {
    case Placement::forwardEnd:
      return "forwardEnd";
    case Placement::forwardStart:
      return "forwardStart";
    default:
      return "backward";
  }
}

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

std::string traceJson(const Trace& trace, Language language) {
  const std::vector<std::uint32_t> occurrence = occurrences(trace.keys);
  std::string json =
      "{\"keys\":" + jsonArray(trace.keys) +
      ",\"range\":" + std::to_string(trace.range) +
      ",\"defaultRange\":" + std::to_string(defaultRange(trace.keys)) +
      ",\"seed\":" + (trace.seed ? std::to_string(*trace.seed) : "null") +
      ",\"placement\":\"" + placementName(trace.placement) + "\"" +
      ",\"draw\":{\"size\":" + std::to_string(kSampleSize) +
      ",\"range\":" + std::to_string(kKeyRange) + "}" +
      ",\"occurrence\":" + jsonArray(occurrence) +
      ",\"subscripts\":" + subscriptsJson(occurrence) + ",\n\"steps\":[";
  for (std::size_t i = 0; i < trace.steps.size(); ++i) {
    json += (i == 0 ? "" : i % 8 == 0 ? ",\n" : ",") + stepJson(trace.steps[i]);
  }
  const auto questions = [&trace](Language l) {
    return questionsJson(trace, l);
  };
  const auto sentences = [&trace](Language l) {
    return sentencesJson(trace, l);
  };
  const auto words = [&trace](Language l) { return wordsJson(trace, l); };
  const auto choices = [&trace](Language l) { return choicesJson(trace, l); };
  return json + "],\n\"questions\":{" + byLanguage(language, questions) +
         "},\n\"choices\":{" + byLanguage(language, choices) +
         "},\n\"sentences\":{" + byLanguage(language, sentences) +
         "},\n\"words\":{" + byLanguage(language, words) +
         "},\n\"pageWords\":{" + byLanguage(language, pageWordsJson) +
         "},\n\"lang\":\"" + languageCode(language) + "\"}";
}

}  // namespace walkthrough
