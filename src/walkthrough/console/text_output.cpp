#include "walkthrough/console/text_output.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <istream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "walkthrough/practice/answers.h"
#include "walkthrough/practice/score.h"
#include "walkthrough/words/catalogue.h"
#include "walkthrough/words/explanations.h"
#include "walkthrough/words/utf8.h"

namespace walkthrough {

namespace {

constexpr const char* kMark = "\x1b[1;7m";  // bold, reversed: any theme
constexpr const char* kUnmark = "\x1b[0m";

// One line of a table: a label, then one number per column. Part of the
// label and one column can be marked.
struct Row {
  std::string label;
  std::vector<std::uint32_t> cells;
  std::string markedLabel = {};  // shown marked, right after `label`
  std::string labelEnd = {};
  std::size_t markedCell = SIZE_MAX;
};

template <typename T>
std::vector<std::uint32_t> cellsOf(const std::vector<T>& values) {
  return std::vector<std::uint32_t>(values.begin(), values.end());
}

std::vector<std::uint32_t> indices(std::uint32_t first, std::size_t count) {
  std::vector<std::uint32_t> cells(count);
  for (auto& cell : cells) cell = first++;
  return cells;
}

class Printer {
 public:
  Printer(std::ostream& out, bool colour, std::size_t cellWidth,
          std::size_t width)
      : out_(out), colour_(colour), cellWidth_(cellWidth), width_(width) {}

  // Writes prose as it stands when every line fits, else rewrapped to fit.
  void prose(const std::string& text) {
    std::istringstream lines(text);
    std::string line;
    bool fits = true;
    while (std::getline(lines, line)) {
      fits = fits && utf8Columns(line) <= width_;
    }
    if (fits) {
      out_ << text;
      return;
    }
    std::istringstream words(text);
    std::size_t used = 0;
    for (std::string word; words >> word;) {
      const std::size_t columns = utf8Columns(word);
      if (used > 0 && used + 1 + columns > width_) {
        out_ << '\n';
        used = 0;
      }
      out_ << (used > 0 ? " " : "") << word;
      used += (used > 0 ? 1 : 0) + columns;
    }
    out_ << '\n';
  }

  // Writes rows with their labels padded to one width, so that columns line
  // up. Columns that do not fit the width go on in further blocks of rows,
  // as evenly sized as can be; every block ends with an empty line.
  void table(const std::vector<Row>& rows) {
    std::size_t labelWidth = kMinLabelWidth;
    std::size_t columns = 0;
    for (const Row& row : rows) {
      labelWidth = std::max(labelWidth, labelLength(row));
      columns = std::max(columns, row.cells.size());
    }
    const std::size_t lead = 2 + labelWidth + 1;
    const std::size_t fit = std::max<std::size_t>(
        1, width_ > lead ? (width_ - lead) / (cellWidth_ + 1) : 0);
    const std::size_t blocks =
        std::max<std::size_t>(1, (columns + fit - 1) / fit);
    std::size_t first = 0;
    for (std::size_t block = 0; block < blocks; ++block) {
      // The first columns % blocks blocks take one column more.
      const std::size_t end =
          first + columns / blocks + (block < columns % blocks ? 1 : 0);
      for (const Row& row : rows) {
        out_ << "  " << row.label << mark(row.markedLabel) << row.labelEnd
             << std::string(labelWidth - labelLength(row) + 1, ' ');
        for (std::size_t i = first; i < std::min(end, row.cells.size()); ++i) {
          const std::string cell = std::to_string(row.cells[i]);
          out_ << ' ' << std::string(cellWidth_ - cell.size(), ' ')
               << (i == row.markedCell ? mark(cell) : cell);
        }
        out_ << '\n';
      }
      out_ << '\n';
      first = end;
    }
  }

 private:
  // Wide enough for every label but a placement step's, so that most tables
  // start their columns at the same place.
  static constexpr std::size_t kMinLabelWidth = 10;

  // In columns: a label may hold letters of more than one byte.
  static std::size_t labelLength(const Row& row) {
    return utf8Columns(row.label + row.markedLabel + row.labelEnd);
  }

  std::string mark(const std::string& text) const {
    return colour_ && !text.empty() ? kMark + text + kUnmark : text;
  }

  std::ostream& out_;
  bool colour_;
  std::size_t cellWidth_;
  std::size_t width_;
};

// A placement step as a line of the placement table: where the key went, and
// the count table after it, the key and its counter marked.
Row placementRow(const TraceStep& step, Language language) {
  return {"j=" + std::to_string(step.at) + ": ", step.counts,
          render(language, Message::placedKey, {step.key}),
          render(language, Message::placedWhere, {step.position}),
          step.counter};
}

// A row labelled with the message `label`.
template <typename Cells>
Row row(Language language, Message label, const Cells& cells) {
  return {render(language, label), cellsOf(cells)};
}

// The most bytes of an answer line that practice reads: enough for any
// number with spaces around it. A longer line is read to its end but not
// kept, so that no line costs more memory than this.
constexpr std::size_t kMaxAnswerLine = 256;

enum class LineRead { line, tooLong, end, failed };

// Reads one line of `in` into `line`, without its line end, as getline
// does, but keeps at most kMaxAnswerLine bytes: a longer line is tooLong.
// `end` at the end of input, `failed` when reading fails.
LineRead readLine(std::istream& in, std::string& line) {
  line.clear();
  bool any = false, tooLong = false;
  for (;;) {
    const auto c = in.get();
    if (c == std::istream::traits_type::eof()) {
      if (in.bad()) return LineRead::failed;
      if (!any) return LineRead::end;
      break;
    }
    any = true;
    if (c == '\n') break;
    if (line.size() < kMaxAnswerLine) {
      line += static_cast<char>(c);
    } else {
      tooLong = true;
    }
  }
  return tooLong ? LineRead::tooLong : LineRead::line;
}

// The mistakes made most, named with how often: up to three, the most
// first; "" when none was made.
std::string mistakesMostText(const std::array<std::size_t, kMistakes>& made,
                             const TraceWords& words, Language language) {
  std::vector<std::size_t> order;
  for (std::size_t kind = 0; kind < kMistakes; ++kind) {
    if (made[kind] > 0) order.push_back(kind);
  }
  std::stable_sort(
      order.begin(), order.end(),
      [&made](std::size_t a, std::size_t b) { return made[a] > made[b]; });
  if (order.size() > 3) order.resize(3);
  std::string named;
  for (const std::size_t kind : order) {
    named += (named.empty() ? "" : ", ") +
             mistakeName(static_cast<Mistake>(kind), language) + " (" +
             std::to_string(made[kind]) + ")";
  }
  return named.empty() ? "" : renderText(language, words.mistakesMost, {named});
}

// How both the text and practice end a trace: B, with where each key came
// from, then the keys copied back, and for a forward run which is stable. A
// radix pass ends with B alone: the run says what the pass left in A.
void writeOutput(Printer& print, const TraceWords& words, const Trace& trace,
                 Language language) {
  print.prose(words.output);
  print.table(
      {row(language, Message::positionPLabel, indices(1, trace.keys.size())),
       row(language, Message::placedLabel, trace.placed),
       row(language, Message::fromLabel, trace.origins)});
  if (trace.weight != 0) return;
  print.prose(words.copy);
  print.table({row(language, Message::sortedLabel, trace.sorted)});
  if (!words.forwardWrapUp.empty()) print.prose(words.forwardWrapUp);
}

// The keys of A by position, and in a radix pass the digit each is
// counted by.
std::vector<Row> keyRows(const Trace& trace, Language language) {
  std::vector<Row> rows{
      row(language, Message::positionJLabel, indices(0, trace.keys.size())),
      row(language, Message::keyLabel, trace.keys)};
  if (trace.weight != 0) {
    std::vector<std::uint32_t> digits;
    for (const std::int32_t key : trace.keys) {
      digits.push_back(counterOf(trace, key));
    }
    rows.push_back(row(language, Message::radixDigitLabel, digits));
  }
  return rows;
}

// The digits a table's cell takes: enough for every key, position and
// counter.
std::size_t cellWidth(const Trace& trace) {
  std::size_t largest = std::max<std::size_t>(trace.keys.size(), trace.range);
  for (const std::int32_t key : trace.keys) {
    largest = std::max(largest, static_cast<std::size_t>(key));
  }
  return std::to_string(largest).size();
}

// Counting, the sums, any start positions and placement of one trace, and
// then its output.
void writePhases(Printer& print, const TraceWords& words, const Trace& trace,
                 Language language) {
  const Row values =
      row(language, Message::valueLabel, indices(0, trace.range));
  print.prose(words.counting);
  print.table({values, row(language, Message::countLabel, trace.counts)});

  print.prose(words.sums);
  print.table({values, row(language, Message::sumLabel, trace.sums)});

  if (!words.starts.empty()) {
    print.prose(words.starts);
    print.table({values, row(language, Message::startsLabel, trace.starts)});
  }

  print.prose(words.placement);
  std::vector<Row> placements{values};
  for (const TraceStep& step : trace.steps) {
    if (step.phase == Phase::place) {
      placements.push_back(placementRow(step, language));
    }
  }
  print.table(placements);
  writeOutput(print, words, trace, language);
}

}  // namespace

void writeTraceText(const Trace& trace, std::ostream& out, bool colour,
                    std::size_t width, Language language) {
  const TraceWords words = traceWords(trace, Medium::text, language);
  Printer print(out, colour, cellWidth(trace), width);
  if (!words.seed.empty()) print.prose(words.seed);
  print.prose(words.title);
  out << '\n';

  print.prose(words.keys);
  print.table(keyRows(trace, language));
  print.prose(words.overview);
  out << '\n';
  writePhases(print, words, trace, language);
  print.prose(words.wrapUp);
}

void writeRadixText(const RadixTrace& radix, std::ostream& out, bool colour,
                    std::size_t width, Language language) {
  const RadixWords said = radixWords(radix, Medium::text, language);
  const Trace& first = radix.passes.front();
  Printer print(out, colour, cellWidth(first), width);
  if (!said.seed.empty()) print.prose(said.seed);
  print.prose(said.title);
  out << '\n';
  for (std::size_t p = 0; p < radix.passes.size(); ++p) {
    const Trace& pass = radix.passes[p];
    print.prose(said.pass[p]);
    print.table(keyRows(pass, language));
    writePhases(print, traceWords(pass, Medium::text, language), pass,
                language);
    print.prose(said.after[p]);
    out << '\n';
  }
  print.prose(said.end);
}

namespace {

// Practice on the passes of one run, `radix` where it is one: see
// writePracticeText.
bool practise(const std::vector<const Trace*>& passes, const RadixTrace* radix,
              std::istream& in, std::ostream& out, const Terminal& terminal,
              Language language) {
  const Trace& first = *passes.front();
  const TraceWords words = traceWords(first, Medium::text, language);
  Printer print(out, terminal.colour, cellWidth(first), terminal.width);
  // A verdict's mark, where it shows, and a space after it.
  const auto marked = [&terminal](const std::string& mark) {
    return terminal.marks ? mark + " " : std::string();
  };
  const std::string counterLabel = render(language, Message::counterLabel);
  const RadixWords said =
      radix ? radixWords(*radix, Medium::text, language) : RadixWords{};
  const std::string& seed = radix ? said.seed : words.seed;
  if (!seed.empty()) print.prose(seed);
  print.prose(radix ? said.title : words.title);
  out << '\n';
  print.prose(words.practice);
  out << '\n';
  // A radix run shows the keys with each pass's digits.
  if (!radix) {
    print.prose(words.keys);
    print.table(keyRows(first, language));
  }

  Tallies tallies;
  std::array<std::size_t, kMistakes> mistakes{};  // made, by Mistake
  bool ended = false, failed = false;
  // Asks `prompt` until `takes` accepts a line, saying `again` after each
  // line it does not; false at the end of input (`ended`) or when reading
  // fails (`failed`).
  const auto ask = [&](const std::string& prompt, const std::string& again,
                       const auto& takes) {
    for (;;) {
      out << prompt << ' ' << std::flush;
      std::string line;
      const LineRead read = readLine(in, line);
      if (read == LineRead::failed || read == LineRead::end) {
        out << '\n';
        (read == LineRead::failed ? failed : ended) = true;
        return false;
      }
      if (read == LineRead::line && takes(line)) return true;
      out << again << '\n';
    }
  };
  // An answer as judged (verdictOf), the text as given and its number.
  struct Answer {
    Verdict verdict = Verdict::notAnAnswer;
    std::string given;
    std::optional<std::int64_t> number;
  };
  // What takes a line as the answer to a question that expects `expected`,
  // of `count` choices (0: a step's), keeping it in `answer`.
  const auto answering = [](Answer& answer, std::int64_t expected,
                            std::size_t count) {
    return [&answer, expected, count](const std::string& line) {
      answer = {verdictOf(line, expected, count), answerAsGiven(line),
                readAnswer(line)};
      return answer.verdict != Verdict::notAnAnswer;
    };
  };
  // Counts the answer and says what it got, then `because`: always with
  // `reasonAlways` (a question about why), else when not right.
  const auto judge = [&](ScoredPhase phase, const Answer& answer,
                         const std::string& because, bool reasonAlways) {
    const bool right = answer.verdict == Verdict::right;
    Tally& tally = tallies[static_cast<std::size_t>(phase)];
    ++tally.asked;
    tally.right += right ? 1 : 0;
    tally.shown += answer.verdict == Verdict::shown ? 1 : 0;
    const std::string reason = " " + because;
    print.prose((right ? marked(words.rightMark) + words.right +
                             (reasonAlways ? reason : "")
                 : answer.verdict == Verdict::shown
                     ? words.shown + reason
                     : marked(words.wrongMark) +
                           renderText(language, words.wrong, {answer.given}) +
                           reason) +
                "\n");
    if (reasonAlways) out << '\n';  // a question about why stands apart
  };
  // The questions about why in `choices` that come before step `before`.
  const auto askChoices = [&](const std::vector<ChoiceQuestion>& choices,
                              std::size_t before) {
    for (const ChoiceQuestion& choice : choices) {
      if (choice.before != before) continue;
      print.prose(choice.question + "\n");
      for (std::size_t at = 0; at < choice.choices.size(); ++at) {
        print.prose("  " + std::to_string(at + 1) + ". " + choice.choices[at] +
                    "\n");
      }
      const std::size_t count = choice.choices.size();
      Answer answer;
      if (!ask(render(language, Message::choicePrompt, {count}),
               renderText(language, words.notAChoice, {count}),
               answering(answer, static_cast<std::int64_t>(choice.right),
                         count))) {
        return false;
      }
      judge(ScoredPhase::why, answer, choice.because, true);
    }
    return true;
  };
  // One trace's steps, asked up to its copying, then its output; false
  // when the answers end or fail.
  const auto practisePass = [&](const Trace& trace,
                                const std::vector<ChoiceQuestion>& choices) {
    const TraceWords passWords = traceWords(trace, Medium::text, language);
    std::optional<Phase> phase;
    // Each step's line of the table under the values, which it lines up
    // with.
    const Row values =
        row(language, Message::valueLabel, indices(0, trace.range));
    for (std::size_t i = 0; i < trace.steps.size(); ++i) {
      const TraceStep& step = trace.steps[i];
      if (!askChoices(choices, i)) return false;
      if (step.phase == Phase::copy) break;
      if (step.phase != phase) {
        phase = step.phase;
        print.prose(step.phase == Phase::clear    ? passWords.clearing
                    : step.phase == Phase::count  ? passWords.counting
                    : step.phase == Phase::sum    ? passWords.sums
                    : step.phase == Phase::starts ? passWords.starts
                                                  : passWords.placement);
      }
      const auto question = stepQuestion(trace, i, Medium::text, language);
      if (!question) {  // clearing and start positions: shown, not asked
        const std::size_t changed =
            step.phase == Phase::starts ? step.at : SIZE_MAX;
        print.table({values, {counterLabel, step.counts, "", "", changed}});
        continue;
      }
      Answer answer;
      if (!ask(question->question, words.notANumber,
               answering(answer, stepAnswer(step), 0))) {
        return false;
      }
      // A wrong answer that a known wrong version gives is named.
      std::string because = question->because;
      if (answer.verdict == Verdict::wrong) {
        for (const StepMistake& known : stepMistakes(trace, i, language)) {
          if (answer.number != known.answer) continue;
          because = known.sentence;
          ++mistakes[static_cast<std::size_t>(known.mistake)];
          break;
        }
      }
      judge(scoredPhaseOf(step.phase), answer, because, false);
      if (step.phase == Phase::place) {
        print.table({values, placementRow(step, language)});
      } else {
        print.table(
            {values, {counterLabel, step.counts, "", "", step.counter}});
      }
    }
    writeOutput(print, passWords, trace, language);
    return true;
  };
  // The questions about why, each asked in its pass.
  const std::vector<ChoiceQuestion> questions =
      radix ? radixChoiceQuestions(*radix, language)
            : choiceQuestions(first, language);
  for (std::size_t p = 0; p < passes.size(); ++p) {
    const Trace& pass = *passes[p];
    std::vector<ChoiceQuestion> choices;
    for (const ChoiceQuestion& choice : questions) {
      if (choice.pass == p) choices.push_back(choice);
    }
    if (radix) {
      print.prose(said.pass[p]);
      print.table(keyRows(pass, language));
    }
    if (!practisePass(pass, choices)) break;
    if (radix) print.prose(said.after[p] + "\n");
  }
  if (radix && !ended && !failed) print.prose(said.end);
  if (failed) return false;
  // No score before a question was answered or shown.
  const std::string score = scoreText(totalOf(tallies), language);
  if (score.empty()) return true;
  std::string phases;
  for (const std::string& text : phaseScoreTexts(tallies, language)) {
    phases += (phases.empty() ? "" : "; ") + text;  // a text may hold ", "
  }
  print.prose(score + " (" + phases + ").\n");
  const std::string most = mistakesMostText(mistakes, words, language);
  if (!most.empty()) print.prose(most + "\n");
  return true;
}

}  // namespace

bool writePracticeText(const Trace& trace, std::istream& in, std::ostream& out,
                       const Terminal& terminal, Language language) {
  return practise({&trace}, nullptr, in, out, terminal, language);
}

bool writePracticeText(const RadixTrace& radix, std::istream& in,
                       std::ostream& out, const Terminal& terminal,
                       Language language) {
  std::vector<const Trace*> passes;
  for (const Trace& pass : radix.passes) passes.push_back(&pass);
  return practise(passes, &radix, in, out, terminal, language);
}

}  // namespace walkthrough
