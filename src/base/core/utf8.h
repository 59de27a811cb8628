#pragma once
// The dialogs store texts as UTF-8. What shows a text or places it in
// columns counts characters, not bytes, and never splits one; a byte that
// starts no well-formed sequence (a text of an older version written in a
// single-byte code) counts as one character of its own.
#include <cstddef>
#include <string_view>

// The length (2 to 4) of the well-formed multi-byte sequence at s[i], with
// its code point in `code`; 0 when none starts there.
std::size_t Utf8SequenceLength(std::string_view s, std::size_t i, char32_t& code);

// The bytes of the character at s[i]: a well-formed sequence, else 1.
std::size_t Utf8CharacterLength(std::string_view s, std::size_t i);
