#include "walkthrough/page/trace_json.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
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
std::vector<std::string> questionItems(const Trace& trace, Language language) {
  std::vector<std::string> items;
  for (std::size_t i = 0; i < trace.steps.size(); ++i) {
    const auto question = stepQuestion(trace, i, Medium::page, language);
    if (!question) {
      items.push_back("null");
      continue;
    }
    std::string mistakes;
    for (const StepMistake& known : stepMistakes(trace, i, language)) {
      mistakes += std::string(mistakes.empty() ? "" : ",") + "[" +
                  std::to_string(known.answer) + ",\"" +
                  mistakeKey(known.mistake) + "\"," +
                  jsonString(known.sentence) + "]";
    }
    items.push_back("[" + jsonString(question->question) + "," +
                    jsonString(question->because) + "," +
                    std::to_string(stepAnswer(trace.steps[i])) + ",[" +
                    mistakes + "]]");
  }
  return items;
}

// A question about why as [before, question, [choice, ...], right,
// because]: `before` the index in steps that it is asked before, `right`
// the right choice's number, from 1.
std::string choiceJson(const ChoiceQuestion& choice, std::size_t before) {
  std::string listed;
  for (const std::string& text : choice.choices) {
    listed += (listed.empty() ? "" : ",") + jsonString(text);
  }
  return "[" + std::to_string(before) + "," + jsonString(choice.question) +
         ",[" + listed + "]," + std::to_string(choice.right) + "," +
         jsonString(choice.because) + "]";
}

// `items` as a JSON array, one item a line.
std::string lines(const std::vector<std::string>& items) {
  std::string json = "[";
  for (std::size_t i = 0; i < items.size(); ++i) {
    json += (i == 0 ? "" : ",\n") + items[i];
  }
  return json + ']';
}

std::string wordsJson(const TraceWords& words, Language language) {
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

namespace {

// What the page reads of a run, a counting sort or a radix sort, in one
// shape: the steps of every pass one after the other.
struct RunJson {
  const std::vector<std::int32_t>& keys;
  std::uint32_t range;     // the key range: keys lie in 0 .. range - 1
  std::uint32_t counters;  // C's size
  std::optional<std::uint32_t> seed;
  Placement placement;
  const std::vector<std::uint32_t>& occurrence;
  std::vector<const Trace*> passes;
  // The JSON of each part that depends on the language.
  std::function<std::vector<std::string>(Language)> questions, choices,
      sentences;
  std::function<std::string(Language)> words;
  std::string radix;  // "null", or the passes' digits, as radixJson writes
};

std::string runJson(const RunJson& run, Language language) {
  std::string json =
      "{\"keys\":" + jsonArray(run.keys) +
      ",\"range\":" + std::to_string(run.range) +
      ",\"counters\":" + std::to_string(run.counters) +
      ",\"defaultRange\":" + std::to_string(defaultRange(run.keys)) +
      ",\"seed\":" + (run.seed ? std::to_string(*run.seed) : "null") +
      ",\"placement\":\"" + placementName(run.placement) + "\"" +
      ",\"draw\":{\"size\":" + std::to_string(kSampleSize) +
      ",\"range\":" + std::to_string(kKeyRange) + "}" +
      ",\"occurrence\":" + jsonArray(run.occurrence) +
      ",\"subscripts\":" + subscriptsJson(run.occurrence) +
      ",\n\"radix\":" + run.radix + ",\n\"steps\":[";
  std::size_t i = 0;
  for (const Trace* pass : run.passes) {
    for (const TraceStep& step : pass->steps) {
      json += (i == 0 ? "" : i % 8 == 0 ? ",\n" : ",") + stepJson(step);
      ++i;
    }
  }
  const auto questions = [&run](Language l) { return lines(run.questions(l)); };
  const auto choices = [&run](Language l) { return lines(run.choices(l)); };
  const auto sentences = [&run](Language l) { return lines(run.sentences(l)); };
  return json + "],\n\"questions\":{" + byLanguage(language, questions) +
         "},\n\"choices\":{" + byLanguage(language, choices) +
         "},\n\"sentences\":{" + byLanguage(language, sentences) +
         "},\n\"words\":{" + byLanguage(language, run.words) +
         "},\n\"pageWords\":{" + byLanguage(language, pageWordsJson) +
         "},\n\"lang\":\"" + languageCode(language) + "\"}";
}

}  // namespace

std::string traceJson(const Trace& trace, Language language) {
  RunJson run{trace.keys,
              trace.range,
              trace.range,
              trace.seed,
              trace.placement,
              trace.occurrence,
              {&trace},
              {},
              {},
              {},
              {},
              "null"};
  run.questions = [&trace](Language l) { return questionItems(trace, l); };
  run.choices = [&trace](Language l) {
    std::vector<std::string> items;
    for (const ChoiceQuestion& choice : choiceQuestions(trace, l)) {
      items.push_back(choiceJson(choice, choice.before));
    }
    return items;
  };
  run.sentences = [&trace](Language l) {
    std::vector<std::string> items;
    for (std::size_t i = 0; i <= trace.steps.size(); ++i) {
      items.push_back(jsonString(stepSentence(trace, i, l)));
    }
    return items;
  };
  run.words = [&trace](Language l) {
    return wordsJson(traceWords(trace, Medium::page, l), l);
  };
  return runJson(run, language);
}

std::string radixJson(const RadixTrace& radix, Language language) {
  std::vector<const Trace*> passes;
  // Where each pass starts among the run's steps, the keys alone first.
  std::vector<std::size_t> from;
  std::size_t steps = 0;
  for (const Trace& pass : radix.passes) {
    passes.push_back(&pass);
    from.push_back(steps + 1);
    steps += pass.steps.size();
  }
  // The run's words in each language, once.
  std::vector<std::pair<Language, RadixWords>> spoken;
  for (const Language each : languagesFrom(language)) {
    spoken.emplace_back(each, radixWords(radix, Medium::page, each));
  }
  const auto wordsIn = [&spoken](Language l) -> const RadixWords& {
    auto at = spoken.begin();
    while (at->first != l) ++at;
    return at->second;
  };
  std::string digits;
  for (std::size_t p = 0; p < passes.size(); ++p) {
    const auto said = [&](Language l) {
      return jsonString(wordsIn(l).pass[p]);
    };
    digits += std::string(digits.empty() ? "" : ",\n") +
              "{\"weight\":" + std::to_string(passes[p]->weight) +
              ",\"from\":" + std::to_string(from[p]) + ",\"words\":{" +
              byLanguage(language, said) + "}}";
  }
  RunJson run{radix.keys,
              radix.range,
              radix.passes.front().range,
              radix.seed,
              radix.placement,
              radix.passes.front().occurrence,
              passes,
              {},
              {},
              {},
              {},
              "{\"passes\":[" + digits + "]}"};
  run.questions = [&radix](Language l) {
    std::vector<std::string> items;
    for (const Trace& pass : radix.passes) {
      const auto asked = questionItems(pass, l);
      items.insert(items.end(), asked.begin(), asked.end());
    }
    return items;
  };
  run.choices = [&radix, &from](Language l) {
    std::vector<std::string> items;
    for (const ChoiceQuestion& choice : radixChoiceQuestions(radix, l)) {
      items.push_back(
          choiceJson(choice, from[choice.pass] - 1 + choice.before));
    }
    return items;
  };
  run.sentences = [&radix](Language l) {
    std::vector<std::string> items{
        jsonString(radixStepSentence(radix, 0, 0, l))};
    for (std::size_t p = 0; p < radix.passes.size(); ++p) {
      for (std::size_t i = 1; i <= radix.passes[p].steps.size(); ++i) {
        items.push_back(jsonString(radixStepSentence(radix, p, i, l)));
      }
    }
    return items;
  };
  run.words = [&radix, &wordsIn](Language l) {
    TraceWords words = traceWords(radix.passes[0], Medium::page, l);
    const RadixWords& said = wordsIn(l);
    words.seed = said.seed;
    words.title = said.title;
    words.overview = said.title;
    words.wrapUp = said.end;
    words.forwardWrapUp.clear();
    words.copy =
        render(l, Message::radixCopyPage, {radix.passes[0].keys.size()});
    return wordsJson(words, l);
  };
  return runJson(run, language);
}

}  // namespace walkthrough
