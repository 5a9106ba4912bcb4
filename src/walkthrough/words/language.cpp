/*
 * Turns codes and environment settings into a Language by trying kLanguages in order, so each
 * lookup covers whatever that array lists. The codes and Windows numbers compared come from
 * rulesOf.
 */
#include "walkthrough/words/language.h"

#include <cstring>

#include "walkthrough/words/catalogue.h"

namespace walkthrough {

const char* languageCode(Language language) { return rulesOf(language).code; }

std::optional<Language> languageNamed(const std::string& code) {
  for (const Language language : kLanguages) {
    if (code == languageCode(language)) return language;
  }
  return std::nullopt;
}

Language languageFromEnvironment(
    const std::function<const char*(const char*)>& variable,
    unsigned systemLanguage) {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = variable(name);
    if (value == nullptr || *value == '\0') continue;
    // A locale name: the language, then its end or a territory, a codeset
    // or a modifier ("cs_CZ.UTF-8"); strchr finds the end too. "csb" is
    // another language.
    for (const Language language : kLanguages) {
      const char* code = languageCode(language);
      const std::size_t length = std::strlen(code);
      // The prefix must match first: that proves value has at least `length` characters, so
      // value[length] is at most its terminator.
      if (std::strncmp(value, code, length) == 0 &&
          std::strchr("_.@-", value[length]) != nullptr) {
        return language;
      }
    }
    // The first variable set decides, even for a language not spoken here: LC_ALL=fr_FR with
    // LANG=cs_CZ gives English, and systemLanguage is not consulted.
    return Language::en;
  }
  for (const Language language : kLanguages) {
    if (systemLanguage != 0 &&
        rulesOf(language).windowsLanguage == systemLanguage) {
      return language;
    }
  }
  return Language::en;
}

std::vector<Language> languagesFrom(Language first) {
  std::vector<Language> languages{first};
  for (const Language other : kLanguages) {
    if (other != first) languages.push_back(other);
  }
  return languages;
}

}  // namespace walkthrough
