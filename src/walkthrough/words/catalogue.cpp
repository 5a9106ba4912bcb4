/*
 * Looks up a message's text for a language and fills its placeholders from the arguments. Both
 * render overloads end in renderText, which copies plain text through, has placeholderAt parse
 * what follows a brace, and picks a plural or ordinal form by the language's rules. What differs
 * between languages reaches this code through the LanguageRules that rulesOf returns. Nothing is
 * kept between calls.
 */
#include "walkthrough/words/catalogue.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace walkthrough {

const LanguageRules& rulesOf(Language language) {
  switch (language) {
    case Language::cs:
      return kCzech;
    case Language::en:
      break;
  }
  return kEnglish;
}

const char* messageText(Language language, Message key) {
  return rulesOf(language).text(key);
}

std::size_t pluralForms(Language language) {
  return rulesOf(language).pluralForms;
}

std::size_t pluralForm(Language language, std::int64_t n) {
  return rulesOf(language).pluralForm(n);
}

std::size_t ordinalForms(Language language) {
  return rulesOf(language).ordinalForms;
}

std::size_t ordinalForm(Language language, std::int64_t n) {
  return rulesOf(language).ordinalForm(n);
}

namespace {

// A placeholder of ours: "{N}", "{N:forms}" or "{N#forms}".
struct Placeholder {
  std::size_t argument;
  char kind;  // '}', ':' or '#'
  std::vector<std::string> forms;
  std::size_t end;  // just past its "}"
};

// The placeholder that starts at text[open], a '{', if it is one.
std::optional<Placeholder> placeholderAt(const std::string& text,
                                         std::size_t open) {
  Placeholder found{0, '}', {std::string()}, 0};
  std::size_t at = open + 1;
  for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
    // Tested before the multiplication, so a long run of digits cannot overflow: 100 is still
    // read, but a fourth digit after it makes the braces plain text.
    if (found.argument > 99) return std::nullopt;
    found.argument =
        found.argument * 10 + static_cast<std::size_t>(text[at] - '0');
  }
  if (at == open + 1 || at == text.size()) return std::nullopt;
  found.kind = text[at];
  if (found.kind != '}' && found.kind != ':' && found.kind != '#') {
    return std::nullopt;
  }
  if (found.kind != '}') {
    for (++at; at < text.size() && text[at] != '}'; ++at) {
      if (text[at] == '|') {
        found.forms.emplace_back();
      } else {
        found.forms.back() += text[at];
      }
    }
    if (at == text.size()) return std::nullopt;
  }
  found.end = at + 1;
  return found;
}

}  // namespace

std::string render(Language language, Message key,
                   std::initializer_list<MessageArg> args) {
  return render(language, key, std::vector<MessageArg>(args));
}

std::string render(Language language, Message key,
                   const std::vector<MessageArg>& args) {
  return renderText(language, messageText(language, key), args);
}

std::string renderText(Language language, const std::string& text,
                       const std::vector<MessageArg>& args) {
  std::string rendered;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t open = text.find('{', at);
    if (open == std::string::npos) break;
    const auto placeholder = placeholderAt(text, open);
    if (!placeholder || placeholder->argument >= args.size()) {
      // Copies up to and including the brace and goes on just past it, so a placeholder further
      // along, even inside these braces, is still found, and each round moves forward.
      rendered.append(text, at, open + 1 - at);  // text, brace and all
      at = open + 1;
      continue;
    }
    rendered.append(text, at, open - at);
    const MessageArg& arg = args[placeholder->argument];
    const auto& forms = placeholder->forms;
    // The last form is the default, for arguments that are texts. A plain {N} has one empty form,
    // so the subtraction cannot wrap below zero.
    std::size_t form = forms.size() - 1;
    if (placeholder->kind == ':' && arg.number()) {
      form = pluralForm(language, *arg.number());
    } else if (placeholder->kind == '#' && arg.number()) {
      form = ordinalForm(language, *arg.number());
    }
    // The min keeps the index inside the list when a text gives fewer forms than the language has:
    // form 2 of "a|b" takes b.
    rendered += placeholder->kind == '}'
                    ? arg.text()
                    : forms[std::min(form, forms.size() - 1)];
    at = placeholder->end;
  }
  rendered.append(text, at, std::string::npos);
  return rendered;
}

}  // namespace walkthrough
