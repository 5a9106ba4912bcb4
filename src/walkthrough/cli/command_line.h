#ifndef COUNTING_SORT_WALKTHROUGH_CLI_COMMAND_LINE_H_
#define COUNTING_SORT_WALKTHROUGH_CLI_COMMAND_LINE_H_

#include <iosfwd>
#include <string>
#include <vector>

#include "walkthrough/platform/terminal.h"

namespace walkthrough {

// Runs counting_sort_walkthrough with its command-line arguments `args` (the
// program name left out): sorts the given keys, or 20 keys drawn as the
// demonstration draws them, with the sort's own steps and writes every stage
// to `out`, fitted to `terminal`, in the language that --lang names, else in
// `terminal.language`.
//
// With --practice it asks the learner each step instead, reading the answers
// from `in` (see writePracticeText); nothing else reads `in`.
//
// With --html FILE it writes a page that replays the steps in a browser to
// FILE, through a temporary file in the same folder, and nothing to `out`.
//
// Returns the exit status: 0; 1 after a one-line message on `err` when the
// page could not be written (no file is left behind) or practice could not
// read its answers; or 2 after a one-line
// usage error on `err`, in which case nothing at all is written to `out`.
int runWalkthrough(const std::vector<std::string>& args, std::istream& in,
                   std::ostream& out, std::ostream& err,
                   const Terminal& terminal);

}  // namespace walkthrough

#endif  // COUNTING_SORT_WALKTHROUGH_CLI_COMMAND_LINE_H_
