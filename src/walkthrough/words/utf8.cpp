#include "walkthrough/words/utf8.h"

#include <cstdint>

namespace walkthrough {

std::size_t utf8CharLength(const std::string& text, std::size_t at) {
  const auto byte = [&text](std::size_t i) {
    return i < text.size() ? static_cast<unsigned char>(text[i]) : 0u;
  };
  const unsigned lead = byte(at);
  // The second byte's range depends on the lead, which rules out overlong
  // forms, surrogates and code points past U+10FFFF; later bytes are any
  // continuation byte.
  std::size_t length = 0;
  unsigned low = 0x80, high = 0xbf;
  if (lead < 0x80) return 1;
  if (lead >= 0xc2 && lead <= 0xdf) {
    length = 2;
  } else if (lead >= 0xe0 && lead <= 0xef) {
    length = 3;
    if (lead == 0xe0) low = 0xa0;
    if (lead == 0xed) high = 0x9f;
  } else if (lead >= 0xf0 && lead <= 0xf4) {
    length = 4;
    if (lead == 0xf0) low = 0x90;
    if (lead == 0xf4) high = 0x8f;
  } else {
    return 0;
  }
  const unsigned second = byte(at + 1);
  if (second < low || second > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    const unsigned next = byte(at + i);
    if (next < 0x80 || next > 0xbf) return 0;
  }
  return length;
}

std::size_t utf8Columns(const std::string& text) {
  std::size_t columns = 0;
  for (const char c : text) {
    columns += (static_cast<unsigned char>(c) & 0xc0u) == 0x80 ? 0 : 1;
  }
  return columns;
}

std::size_t completeUtf8Length(const std::string& text) {
  // A character takes at most four bytes: an incomplete one starts among
  // the last three.
  for (std::size_t back = 1; back <= 3 && back <= text.size(); ++back) {
    const std::size_t at = text.size() - back;
    const auto lead = static_cast<unsigned char>(text[at]);
    if ((lead & 0xc0u) == 0x80) continue;  // a continuation byte: look back
    const std::size_t needed = lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : 2;
    if (lead < 0xc2 || lead > 0xf4 || needed <= back) return text.size();
    // Held back if more bytes can complete it: tried with the smallest and
    // the largest continuation byte, since the lead narrows the range of
    // the byte after it.
    for (const char fill : {'\x80', '\xbf'}) {
      std::string completed = text.substr(at);
      completed.append(needed - back, fill);
      if (utf8CharLength(completed, 0) == needed) return at;
    }
    return text.size();
  }
  return text.size();
}

std::u16string utf16FromUtf8(const std::string& text) {
  std::u16string wide;
  wide.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = utf8CharLength(text, at);
    if (length == 0) {
      wide += u'\xfffd';
      ++at;
      continue;
    }
    static const unsigned kLeadBits[] = {0, 0x7f, 0x1f, 0x0f, 0x07};
    std::uint32_t point =
        static_cast<unsigned char>(text[at]) & kLeadBits[length];
    for (std::size_t i = 1; i < length; ++i) {
      point = (point << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3fu);
    }
    if (point >= 0x10000) {  // a surrogate pair
      point -= 0x10000;
      wide += static_cast<char16_t>(0xd800 + (point >> 10));
      wide += static_cast<char16_t>(0xdc00 + (point & 0x3ff));
    } else {
      wide += static_cast<char16_t>(point);
    }
    at += length;
  }
  return wide;
}

}  // namespace walkthrough
