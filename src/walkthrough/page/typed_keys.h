#ifndef COUNTING_SORT_WALKTHROUGH_PAGE_TYPED_KEYS_H_
#define COUNTING_SORT_WALKTHROUGH_PAGE_TYPED_KEYS_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "walkthrough/cli/arguments.h"
#include "walkthrough/words/language.h"

namespace walkthrough {

// Reads keys typed on the page: `keys` holds them separated by spaces or
// commas, `range` holds K or nothing (K is then the largest key + 1). They go
// through the command line's own parsers, with its limits; the messages call
// the key range K. Appends the keys to `parsed` and sets `k`, or returns the
// problem, with the field at fault.
// A radix run takes K up to kMaxRadixRange (`radix`).
std::optional<Problem> readTypedKeys(const std::string& keys,
                                     const std::string& range,
                                     std::vector<std::int32_t>& parsed,
                                     std::int32_t& k, bool radix = false);

// Traces typed keys, as readTypedKeys reads them, with the sort's own steps.
// Returns the trace as traceJson writes it with the words of every language,
// `language` first and named as the trace's own; or
// {"error":{"en":MESSAGE,"cs":MESSAGE},"field":F}, the same problem in every
// language, where F names the field at fault: "keys" or "range". Never
// throws for any input; cost O((n + K) * K) for n keys.
// `placement` is the way the keys are placed; with `radix`, a radix run
// (radixJson), each pass placed so.
std::string traceTypedKeys(const std::string& keys, const std::string& range,
                           Language language,
                           Placement placement = Placement::backward,
                           bool radix = false);

// traceTypedKeys on the two fields as the page hands them over, one after
// the other in `fields`: the keys field is its first `keysSize` bytes (all of
// them when it is longer), the K field the rest.
std::string traceTypedFields(const std::string& fields, std::size_t keysSize,
                             Language language,
                             Placement placement = Placement::backward,
                             bool radix = false);

}  // namespace walkthrough

#endif  // COUNTING_SORT_WALKTHROUGH_PAGE_TYPED_KEYS_H_
