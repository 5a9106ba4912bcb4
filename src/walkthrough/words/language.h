#ifndef COUNTING_SORT_WALKTHROUGH_WORDS_LANGUAGE_H_
#define COUNTING_SORT_WALKTHROUGH_WORDS_LANGUAGE_H_

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace walkthrough {

// The languages the walkthrough speaks.
enum class Language { en, cs };

constexpr Language kLanguages[] = {Language::en, Language::cs};

// Every language the walkthrough speaks, `first` first.
std::vector<Language> languagesFrom(Language first);

// The language's code, as --lang and the page's JSON name it: "en" or "cs".
const char* languageCode(Language language);

// The language that `code` names ("en" or "cs"), if any.
std::optional<Language> languageNamed(const std::string& code);

// The language the environment asks for: Czech when the first of LC_ALL,
// LC_MESSAGES and LANG that `variable` finds set and non-empty names Czech
// ("cs", "cs_CZ.UTF-8", "cs@euro", ...); when none is set, Czech when
// `czechSystem` (the system's own language, where it has one); otherwise
// English. `variable` returns a variable's value, or null when it is unset.
Language languageFromEnvironment(
    const std::function<const char*(const char*)>& variable, bool czechSystem);

}  // namespace walkthrough

#endif  // COUNTING_SORT_WALKTHROUGH_WORDS_LANGUAGE_H_
