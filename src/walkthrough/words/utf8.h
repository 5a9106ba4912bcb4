#ifndef COUNTING_SORT_WALKTHROUGH_WORDS_UTF8_H_
#define COUNTING_SORT_WALKTHROUGH_WORDS_UTF8_H_

#include <cstddef>
#include <string>

namespace walkthrough {

// The length in bytes (1 to 4) of the well-formed UTF-8 character that starts
// at byte `at` of `text`, or 0 when the bytes there are not one: a stray
// continuation byte, a sequence cut short, an overlong form, a surrogate or a
// code point above U+10FFFF. Requires at < text.size(). O(1).
std::size_t utf8CharLength(const std::string& text, std::size_t at);

// The columns that `text` fills on a terminal, taking each character as
// one: its bytes that are not UTF-8 continuation bytes. O(length).
std::size_t utf8Columns(const std::string& text);

// The length of `text` without an incomplete character at its end: the
// start of a well-formed character that more bytes would complete. What
// a writer that converts a stream piece by piece holds back. O(1).
std::size_t completeUtf8Length(const std::string& text);

// `text` in UTF-16, as a Windows console's wide-character output takes it,
// each byte that does not start a well-formed UTF-8 character as U+FFFD.
// O(length).
std::u16string utf16FromUtf8(const std::string& text);

}  // namespace walkthrough

#endif  // COUNTING_SORT_WALKTHROUGH_WORDS_UTF8_H_
