/*
 * Trims spaces from the ends of a text, and makes a byte string printable: PrintableText walks the
 * bytes once, keeping printable ASCII and the well-formed UTF-8 sequences that PrintableSequence
 * accepts, and writing every other byte as \xHH.
 */
#include "base/core/text.h"

#include "base/core/utf8.h"

// Either order of the two trims gives the same text, and a text of spaces only comes back empty.
std::string Trim(std::string_view s) { return TrimLeft(TrimRight(s)); }

std::string TrimRight(std::string_view s, std::string_view blanks) {
  const auto last = s.find_last_not_of(blanks);
  return last == std::string_view::npos ? std::string() : std::string(s.substr(0, last + 1));
}

std::string TrimLeft(std::string_view s) {
  const auto first = s.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string() : std::string(s.substr(first));
}

namespace {

// Length of the well-formed UTF-8 sequence at `s[i]` that encodes a
// printable letter; 0 when there is none.
std::size_t PrintableSequence(std::string_view s, std::size_t i) {
  char32_t code = 0;
  const std::size_t length = Utf8SequenceLength(s, i, code);
  if (length == 0) return 0;
  // Utf8SequenceLength only accepts multi-byte sequences, so code is at least 0x80 here and this
  // test drops U+0080 to U+009F.
  if (code <= 0x9F) return 0;                                        // C1 controls
  if (code == 0x2028 || code == 0x2029 || code == 0xFEFF) return 0;  // line breaks, BOM
  return length;
}

}  // namespace

std::string PrintableText(std::string_view bytes) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size();) {
    const unsigned char c = static_cast<unsigned char>(bytes[i]);
    if (c >= 0x20 && c <= 0x7E) {
      out += static_cast<char>(c);
      ++i;
      continue;
    }
    if (const std::size_t n = PrintableSequence(bytes, i); n > 0) {
      out.append(bytes.substr(i, n));
      i += n;
      continue;
    }
    // Each byte of a refused sequence is escaped on its own: a byte order mark EF BB BF gives
    // \xEF\xBB\xBF, and DEL gives \x7F.
    out += "\\x";
    out += kHex[c >> 4];
    out += kHex[c & 0x0Fu];
    ++i;
  }
  return out;
}
