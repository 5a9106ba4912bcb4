#ifndef COUNTING_SORT_WALKTHROUGH_WORDS_LANGUAGE_H_
#define COUNTING_SORT_WALKTHROUGH_WORDS_LANGUAGE_H_

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace walkthrough {

// The languages the walkthrough speaks. Each has a catalogue file of its own
// (words/catalogue_CODE.cpp: its texts, plural and ordinal rules, code) and
// is registered here, in kLanguages, and in rulesOf (catalogue.cpp).
enum class Language { en, cs };

constexpr Language kLanguages[] = {Language::en, Language::cs};

// Every language the walkthrough speaks, `first` first.
std::vector<Language> languagesFrom(Language first);

// The language's code, as --lang and the page's JSON name it: "en" or "cs".
const char* languageCode(Language language);

// The language that `code` names ("en" or "cs"), if any.
std::optional<Language> languageNamed(const std::string& code);

// The language the environment asks for: the one that the first of LC_ALL,
// LC_MESSAGES and LANG that `variable` finds set and non-empty names ("cs",
// "cs_CZ.UTF-8", "cs@euro", ...), English for any other; when none is set,
// the system's own language, `systemLanguage` as Windows numbers it (the
// primary language of a LANGID; 0: none), where the walkthrough speaks it;
// otherwise English. `variable` returns a variable's value, or null when it
// is unset.
Language languageFromEnvironment(
    const std::function<const char*(const char*)>& variable,
    unsigned systemLanguage);

}  // namespace walkthrough

#endif  // COUNTING_SORT_WALKTHROUGH_WORDS_LANGUAGE_H_
