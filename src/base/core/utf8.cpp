/*
 * Recognises well-formed UTF-8 multi-byte sequences by the lead byte's range and a narrowed range
 * for the second byte, which keeps out overlong forms, surrogates and values past U+10FFFF; any
 * other byte counts as one character.
 */
#include "base/core/utf8.h"

std::size_t Utf8SequenceLength(std::string_view s, std::size_t i, char32_t& code) {
  if (i >= s.size()) return 0;
  const auto at = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned lead = at(i);
  std::size_t n = 0;
  unsigned low = 0x80, high = 0xBF;  // the allowed range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    n = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    n = 3;
    if (lead == 0xE0) low = 0xA0;   // no overlong forms
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    n = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;  // nothing beyond U+10FFFF
  } else {
    return 0;
  }
  // Since i < size, size - i cannot wrap; a sequence cut off at the end gives 0.
  if (n > s.size() - i || at(i + 1) < low || at(i + 1) > high) return 0;
  // The mask keeps the lead's payload bits (0x1F, 0x0F or 0x07 for n of 2, 3 or 4): C3 A9 gives 3
  // << 6 | 0x29 = U+00E9.
  char32_t c = lead & (0xFFu >> (n + 1));
  for (std::size_t k = 1; k < n; ++k) {
    if (k > 1 && (at(i + k) & 0xC0) != 0x80) return 0;
    c = (c << 6) | (at(i + k) & 0x3F);
  }
  code = c;
  return n;
}

std::size_t Utf8CharacterLength(std::string_view s, std::size_t i) {
  char32_t code = 0;
  const std::size_t n = Utf8SequenceLength(s, i, code);
  return n > 0 ? n : 1;
}
