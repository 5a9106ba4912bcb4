// The WebAssembly module that the page traces typed keys with. It exports
// its memory and three functions; the page calls _initialize once, then:
//   input(keys_size, range_size, language, forward)  a buffer for the keys
//                 field's
//                 UTF-8 bytes followed by the K field's; returns its address.
//                 Each field has its own length, so any byte may be typed in
//                 either. `language` is what the trace's words and the
//                 messages are written in: 0 English, 1 Czech (anything else
//                 English); a call with two arguments passes 0. `forward`
//                 1 places the keys from the first to the last (anything
//                 else, or none: from the last to the first)
//   trace()       traces the input; returns the address of the JSON
//   output_size() the JSON's length in bytes
// Each call of input or trace reuses the buffers of the one before.
#include <cstddef>
#include <cstdint>
#include <string>

#include "walkthrough/page/typed_keys.h"
#include "walkthrough/words/language.h"

using walkthrough::Language;
using walkthrough::traceTypedFields;

namespace {

std::string input;
std::size_t keysSize = 0;
Language language = Language::en;
bool forward = false;
std::string output;

}  // namespace

extern "C" {

__attribute__((export_name("input"))) char* inputBuffer(std::size_t keys,
                                                        std::size_t range,
                                                        std::uint32_t code,
                                                        std::uint32_t ahead) {
  input.assign(keys + range, '\0');
  keysSize = keys;
  language = code == 1 ? Language::cs : Language::en;
  forward = ahead == 1;
  return input.data();
}

__attribute__((export_name("trace"))) const char* traceInput() {
  output = traceTypedFields(input, keysSize, language, forward);
  return output.data();
}

__attribute__((export_name("output_size"))) std::size_t outputSize() {
  return output.size();
}

}  // extern "C"
