#ifndef COUNTING_SORT_WALKTHROUGH_WORDS_PAGE_WORDS_H_
#define COUNTING_SORT_WALKTHROUGH_WORDS_PAGE_WORDS_H_

#include <string>
#include <utility>
#include <vector>

#include "walkthrough/words/language.h"

namespace walkthrough {

// The page's own words in `language`, each with the name the page reads it
// by, in a fixed order: a name "group.word" is the word `word` of the group
// `group` ("phases.count"). A
// text's "{N}" is left for the page to fill. The phases' headings and the
// step bar's names come from the phases' names that the score uses.
std::vector<std::pair<std::string, std::string>> pageWords(Language language);

}  // namespace walkthrough

#endif  // COUNTING_SORT_WALKTHROUGH_WORDS_PAGE_WORDS_H_
