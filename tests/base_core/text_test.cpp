// Blanks cut from the ends of fixed-width texts.
#include "base/core/text.h"

#include <gtest/gtest.h>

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

}  // namespace
