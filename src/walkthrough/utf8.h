#ifndef COUNTING_SORT_WALKTHROUGH_UTF8_H_
#define COUNTING_SORT_WALKTHROUGH_UTF8_H_

#include <cstddef>
#include <string>

// The length in bytes (1 to 4) of the well-formed UTF-8 character that starts
// at byte `at` of `text`, or 0 when the bytes there are not one: a stray
// continuation byte, a sequence cut short, an overlong form, a surrogate or a
// code point above U+10FFFF. Requires at < text.size(). O(1).
std::size_t utf8CharLength(const std::string& text, std::size_t at);

#endif  // COUNTING_SORT_WALKTHROUGH_UTF8_H_
