#ifndef COUNTING_SORT_WALKTHROUGH_TYPED_KEYS_H_
#define COUNTING_SORT_WALKTHROUGH_TYPED_KEYS_H_

#include <string>

// Traces keys typed on the page: `keys` holds them separated by spaces or
// commas, `range` holds K or nothing (K is then the largest key + 1). They are
// checked by the command line's own parser, with the command line's limits
// and messages, and traced by the sort's own steps.
//
// Returns the trace as traceJson writes it, or {"error":MESSAGE,"field":F},
// where F names the field at fault: "keys" or "range". Never throws for any
// input; cost O((n + K) * K) for n keys.
std::string traceTypedKeys(const std::string& keys, const std::string& range);

// traceTypedKeys on the two fields as the page hands them over: the keys
// field, a NUL byte, then the K field (empty when there is no NUL byte).
std::string traceTypedFields(const std::string& fields);

#endif  // COUNTING_SORT_WALKTHROUGH_TYPED_KEYS_H_
