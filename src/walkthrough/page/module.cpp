// The WebAssembly module that the page traces typed keys with. It exports
// its memory and three functions; the page calls _initialize once, then:
//   input(keys_size, range_size, language_size, placement)  a buffer for the
//                 keys field's UTF-8 bytes, followed by the K field's, then
//                 by the code of the language ("en", "cs", as --lang takes
//                 it) that the trace's words and the messages are written
//                 in (one it does not speak, or none: English); returns its
//                 address. Each part has its own length, so any byte may be
//                 typed in either field. `placement` 1 places the keys
//                 from the first to the last with end positions, 2 with
//                 start positions (anything else, or none: from the last to
//                 the first, as the sort does); 4 added to it asks for a
//                 radix run, each pass placed so
//   trace()       traces the input; returns the address of the JSON
//   output_size() the JSON's length in bytes
// Each call of input or trace reuses the buffers of the one before.
#include <cstddef>
#include <cstdint>
#include <string>

#include "walkthrough/page/typed_keys.h"
#include "walkthrough/words/language.h"

using walkthrough::Language;
using walkthrough::languageNamed;
using walkthrough::traceTypedFields;

namespace {

std::string input;
std::size_t keysSize = 0;
std::size_t fieldsSize = 0;  // the keys' and K's bytes; the language's follow
walkthrough::Placement placement = walkthrough::Placement::backward;
bool radix = false;
std::string output;

}  // namespace

extern "C" {

__attribute__((export_name("input"))) char* inputBuffer(std::size_t keys,
                                                        std::size_t range,
                                                        std::size_t code,
                                                        std::uint32_t way) {
  input.assign(keys + range + code, '\0');
  keysSize = keys;
  fieldsSize = keys + range;
  radix = (way & 4) != 0;
  const std::uint32_t walk = way & 3;
  placement = walk == 1   ? walkthrough::Placement::forwardEnd
              : walk == 2 ? walkthrough::Placement::forwardStart
                          : walkthrough::Placement::backward;
  return input.data();
}

__attribute__((export_name("trace"))) const char* traceInput() {
  const Language language =
      languageNamed(input.substr(fieldsSize)).value_or(Language::en);
  output = traceTypedFields(input.substr(0, fieldsSize), keysSize, language,
                            placement, radix);
  return output.data();
}

__attribute__((export_name("output_size"))) std::size_t outputSize() {
  return output.size();
}

}  // extern "C"
