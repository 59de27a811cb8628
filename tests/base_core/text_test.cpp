// Blanks cut from the ends of fixed-width texts; texts made printable.
#include "base/core/text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Text, TrimCutsSpacesOnlyAtTheEnds) {
  // A name padded to its field must compare equal to the name typed, and
  // blanks inside it, or other characters, must stay.
  struct Case {
    const char* text;
    const char* both;
    const char* right;
    const char* left;
  };
  for (const Case& c :
       {Case{"  a b  ", "a b", "  a b", "a b  "}, Case{"", "", "", ""}, Case{"    ", "", "", ""},
        Case{"x", "x", "x", "x"}, Case{"\tx \r\n", "\tx \r\n", "\tx \r\n", "\tx \r\n"}}) {
    EXPECT_EQ(Trim(c.text), c.both) << '"' << c.text << '"';
    EXPECT_EQ(TrimRight(c.text), c.right) << '"' << c.text << '"';
    EXPECT_EQ(TrimLeft(c.text), c.left) << '"' << c.text << '"';
  }
  // A message from the system ends in a line break that the box does not
  // want.
  EXPECT_EQ(TrimRight("Access is denied. \r\n", " \r\n"), "Access is denied.");
}

TEST(Text, PrintableTextEscapesWhatIsNotPrintable) {
  // Wrong: a file of random bytes would turn the trace into binary, a path
  // with accented letters would be mangled, or a printable text changed.
  struct Case {
    std::string bytes;
    std::string printable;
  };
  const Case cases[] = {
      {"Morvane 2.3 C:\\piles\\pier.WQN", "Morvane 2.3 C:\\piles\\pier.WQN"},
      {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80"},
      {std::string("a\0b", 3), "a\\x00b"},
      {"\t\r\n\x1B\x7F", "\\x09\\x0D\\x0A\\x1B\\x7F"},
      {"\xFF\xFE", "\\xFF\\xFE"},
      {"\xC3", "\\xC3"},                    // cut short
      {"\xC0\xAF", "\\xC0\\xAF"},           // overlong
      {"\xED\xA0\x80", "\\xED\\xA0\\x80"},  // surrogate
      {"\xC2\x85", "\\xC2\\x85"},           // a control of the upper half
      {"\xE2\x80\xA8", "\\xE2\\x80\\xA8"},  // line separator
      {"", ""},
  };
  for (const Case& c : cases) {
    const std::string p = PrintableText(c.bytes);
    EXPECT_EQ(p, c.printable);
    EXPECT_EQ(PrintableText(p), p);  // printable text stays as it is
  }
  // Every byte value: the result holds no byte below 0x20 and no DEL.
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  for (char ch : PrintableText(all)) {
    const auto u = static_cast<unsigned char>(ch);
    EXPECT_TRUE(u >= 0x20 && u != 0x7F) << int(u);
  }
}

}  // namespace
