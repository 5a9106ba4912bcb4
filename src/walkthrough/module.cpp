// The WebAssembly module that the page traces typed keys with. It exports
// its memory and three functions; the page calls _initialize once, then:
//   input(size)   a buffer of `size` bytes for the keys field, a NUL byte
//                 and the K field, in UTF-8; returns its address
//   trace()       traces the input; returns the address of the JSON
//   output_size() the JSON's length in bytes
// Each call of input or trace reuses the buffers of the one before.
#include <cstddef>
#include <string>

#include "walkthrough/typed_keys.h"

namespace {

std::string input;
std::string output;

}  // namespace

extern "C" {

__attribute__((export_name("input"))) char* inputBuffer(std::size_t size) {
  input.assign(size, '\0');
  return input.data();
}

__attribute__((export_name("trace"))) const char* traceInput() {
  output = traceTypedFields(input);
  return output.data();
}

__attribute__((export_name("output_size"))) std::size_t outputSize() {
  return output.size();
}

}  // extern "C"
