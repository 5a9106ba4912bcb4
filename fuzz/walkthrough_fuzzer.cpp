// libFuzzer target: arbitrary command lines for counting_sort_walkthrough,
// and arbitrary keys typed on its page.
//
// Layout: byte 0 chooses colour (bit 0), the page's fields (bit 1), the
// language the environment asks for, or the page's (bit 2: Czech), and
// standard input (bit 3); for the page's fields, a radix run (bit 4) and the
// placement (bits 5 and 6, as the module numbers it); byte 1 is the width
// in columns (0 .. 255). The
// rest, split at every NUL byte, is the argument list; with bit 3, its last
// part is standard input instead, the answers that practice reads (give
// --practice to have them read). An input of two bytes or fewer has no
// arguments. For
// the page's fields, byte 1 is the keys field's length and the rest holds the
// keys field, then the K field.
//
// Every command line must end in status 0 with nothing on the error stream,
// in status 2 with one line there and nothing written on the output, or, when
// it asks for a page, in status 1 with one line there; all it writes is valid
// UTF-8, and a page's trace is valid JSON. Typed keys give valid JSON: a
// trace, or an error for one of the two fields. Pages are written in a
// temporary folder: every path given to --html is made a name in it, and the
// folder is emptied after each input.
#include <stdlib.h>  // mkdtemp

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "walkthrough/cli/command_line.h"
#include "walkthrough/page/typed_keys.h"

namespace {

using namespace walkthrough;

namespace fs = std::filesystem;

fs::path pageFolder;

// `path` as a name inside the page folder.
std::string inFolder(std::string path) {
  for (char& c : path) {
    if (c == '/') c = '_';
  }
  return (pageFolder / ("p" + path)).string();
}

// Whether `text` is well-formed UTF-8: each character decoded to its code
// point, which must not be a surrogate, past U+10FFFF, or encodable in fewer
// bytes than it took.
bool validUtf8(const std::string& text) {
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 1;
    std::uint32_t point = lead;
    if (lead >= 0xf0) {
      length = 4;
      point = lead & 0x07u;
    } else if (lead >= 0xe0) {
      length = 3;
      point = lead & 0x0fu;
    } else if (lead >= 0xc0) {
      length = 2;
      point = lead & 0x1fu;
    } else if (lead >= 0x80) {
      return false;
    }
    if (lead >= 0xf8 || at + length > text.size()) return false;
    for (std::size_t i = 1; i < length; ++i) {
      const auto next = static_cast<unsigned char>(text[at + i]);
      if ((next & 0xc0u) != 0x80) return false;
      point = (point << 6) | (next & 0x3fu);
    }
    static const std::uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (point < kSmallest[length] || point > 0x10ffff ||
        (point >= 0xd800 && point <= 0xdfff)) {
      return false;
    }
    at += length;
  }
  return true;
}

// A JSON parser that only says whether all of a text is one JSON value.
class JsonChecker {
 public:
  explicit JsonChecker(const std::string& text) : text_(text) {}

  bool whole() {
    return validUtf8(text_) && value() && (space(), at_ == text_.size());
  }

 private:
  bool value() {
    space();
    if (at_ >= text_.size() || ++depth_ > 64) return false;
    bool good = false;
    switch (text_[at_]) {
      case '{':
        good = members('}', true);
        break;
      case '[':
        good = members(']', false);
        break;
      case '"':
        good = string();
        break;
      case 't':
        good = word("true");
        break;
      case 'f':
        good = word("false");
        break;
      case 'n':
        good = word("null");
        break;
      default:
        good = number();
    }
    --depth_;
    return good;
  }

  // An object's members or an array's elements, up to `close`.
  bool members(char close, bool named) {
    ++at_;
    space();
    if (peek(close)) return ++at_, true;
    for (;;) {
      if (named && !(space(), string() && (space(), take(':')))) return false;
      if (!value()) return false;
      space();
      if (take(close)) return true;
      if (!take(',')) return false;
    }
  }

  bool string() {
    if (!take('"')) return false;
    while (at_ < text_.size()) {
      const auto c = static_cast<unsigned char>(text_[at_++]);
      if (c == '"') return true;
      if (c < 0x20) return false;
      if (c != '\\') continue;
      if (at_ >= text_.size()) return false;
      const char escape = text_[at_++];
      if (escape == 'u') {
        for (int i = 0; i < 4; ++i) {
          if (at_ >= text_.size() ||
              !std::isxdigit(static_cast<unsigned char>(text_[at_++]))) {
            return false;
          }
        }
      } else if (std::string("\"\\/bfnrt").find(escape) == std::string::npos) {
        return false;
      }
    }
    return false;
  }

  bool number() {
    const std::size_t start = at_;
    take('-');
    if (take('0')) {
    } else if (!digits()) {
      return false;
    }
    if (take('.') && !digits()) return false;
    if ((take('e') || take('E')) && ((take('+') || take('-')), !digits())) {
      return false;
    }
    return at_ > start;
  }

  bool digits() {
    const std::size_t start = at_;
    while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') ++at_;
    return at_ > start;
  }

  bool word(const char* w) {
    const std::string expected(w);
    if (text_.compare(at_, expected.size(), expected) != 0) return false;
    at_ += expected.size();
    return true;
  }

  void space() {
    while (at_ < text_.size() &&
           std::string(" \t\n\r").find(text_[at_]) != std::string::npos) {
      ++at_;
    }
  }
  bool peek(char c) const { return at_ < text_.size() && text_[at_] == c; }
  bool take(char c) { return peek(c) && (++at_, true); }

  const std::string& text_;
  std::size_t at_ = 0;
  int depth_ = 0;
};

// The trace's JSON is valid JSON and UTF-8, and holds no character that
// could end the page's script element.
bool soundJson(const std::string& json) {
  return json.find_first_of("<>&") == std::string::npos &&
         JsonChecker(json).whole();
}

// Typed keys give a trace, or an error for one of the two fields in every
// language.
void typeKeys(const std::string& fields, std::size_t keysSize,
              Language language, Placement placement, bool radix) {
  const std::string json =
      traceTypedFields(fields, keysSize, language, placement, radix);
  const auto endsWith = [&json](const std::string& end) {
    return json.size() >= end.size() &&
           json.compare(json.size() - end.size(), end.size(), end) == 0;
  };
  const bool error = json.rfind("{\"error\":{\"", 0) == 0 &&
                     json.find("\"en\":\"") != std::string::npos &&
                     json.find("\"cs\":\"") != std::string::npos &&
                     (endsWith("\"},\"field\":\"keys\"}") ||
                      endsWith("\"},\"field\":\"range\"}"));
  const bool trace = json.rfind("{\"keys\":[", 0) == 0;
  if (!soundJson(json) || !(error || trace)) std::abort();
}

// The trace inside a page written by --html, or "" if it has none.
std::string traceInPage(const fs::path& page) {
  std::ifstream in(page, std::ios::binary);
  const std::string html{std::istreambuf_iterator<char>(in), {}};
  const std::string open = "<script type=\"application/json\" id=\"trace\">";
  const std::size_t start = html.find(open);
  if (start == std::string::npos) return "";
  const std::size_t end = html.find("</script>", start);
  return html.substr(start + open.size(), end - start - open.size());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::string folder =
      (fs::temp_directory_path() / "walkthrough-fuzz-XXXXXX").string();
  if (mkdtemp(folder.data()) == nullptr) std::abort();
  pageFolder = folder;
  std::atexit([] {
    std::error_code ignored;
    fs::remove_all(pageFolder, ignored);
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  // Inputs too short to choose run with the defaults: no colour, the
  // default width, no arguments. So the fuzzer can start from nothing.
  const Language language =
      size >= 2 && (data[0] & 4) != 0 ? Language::cs : Language::en;
  if (size >= 2 && (data[0] & 2) != 0) {
    const int way = (data[0] >> 5) & 3;
    typeKeys(std::string(reinterpret_cast<const char*>(data) + 2, size - 2),
             data[1], language,
             way == 1   ? Placement::forwardEnd
             : way == 2 ? Placement::forwardStart
                        : Placement::backward,
             (data[0] & 16) != 0);
    return 0;
  }
  Terminal terminal;
  if (size >= 2) {
    terminal.colour = (data[0] & 1) != 0;
    terminal.width = data[1];
    terminal.language = language;
  }
  std::vector<std::string> args(size > 2 ? 1 : 0);
  for (std::size_t i = 2; i < size; ++i) {
    if (data[i] == 0) {
      args.emplace_back();
    } else {
      args.back() += static_cast<char>(data[i]);
    }
  }
  std::istringstream in;
  if (size >= 2 && (data[0] & 8) != 0 && !args.empty()) {
    in.str(args.back());
    args.pop_back();
  }
  bool page = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--html" && i + 1 < args.size()) {
      args[i + 1] = inFolder(args[i + 1]);
      page = true;
    } else if (args[i].rfind("--html=", 0) == 0) {
      args[i] = "--html=" + inFolder(args[i].substr(7));
      page = true;
    }
  }

  std::ostringstream out, err;
  const int status = runWalkthrough(args, in, out, err, terminal);
  const std::string message = err.str();
  const bool oneLine = !message.empty() && message.back() == '\n' &&
                       message.find('\n') == message.size() - 1;
  const bool sound = (status == 0 && message.empty()) ||
                     (status == 1 && page && out.str().empty() && oneLine) ||
                     (status == 2 && out.str().empty() && oneLine);
  if (!sound || !validUtf8(out.str()) || !validUtf8(message)) std::abort();
  if (page) {
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(pageFolder, ignored)) {
      if (status == 0 && !soundJson(traceInPage(entry.path()))) std::abort();
      fs::remove_all(entry.path(), ignored);
    }
  }
  return 0;
}
