#include "walkthrough/words/language.h"

#include <cstring>

namespace walkthrough {

const char* languageCode(Language language) {
  return language == Language::cs ? "cs" : "en";
}

std::optional<Language> languageNamed(const std::string& code) {
  for (const Language language : kLanguages) {
    if (code == languageCode(language)) return language;
  }
  return std::nullopt;
}

Language languageFromEnvironment(
    const std::function<const char*(const char*)>& variable, bool czechSystem) {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = variable(name);
    if (value == nullptr || *value == '\0') continue;
    // A locale name: the language, then its end or a territory, a codeset
    // or a modifier ("cs_CZ.UTF-8"); strchr finds the end too. "csb" is
    // another language.
    const bool czech = std::strncmp(value, "cs", 2) == 0 &&
                       std::strchr("_.@-", value[2]) != nullptr;
    return czech ? Language::cs : Language::en;
  }
  return czechSystem ? Language::cs : Language::en;
}

std::vector<Language> languagesFrom(Language first) {
  std::vector<Language> languages{first};
  for (const Language other : kLanguages) {
    if (other != first) languages.push_back(other);
  }
  return languages;
}

}  // namespace walkthrough
