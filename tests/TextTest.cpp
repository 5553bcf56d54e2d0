#include <gtest/gtest.h>

#include "platform/Text.h"

TEST(Text, CasingChangesOnlyAsciiLetters) {
  // The neighbours of both alphabets, other letters, and two whose low bytes are "A" and "a".
  EXPECT_EQ(AsciiUpper(u"@AZ[`az{ éÉ—\u0141\u0161"), u"@AZ[`AZ{ éÉ—\u0141\u0161");
  EXPECT_EQ(AsciiLower(u"@AZ[`az{ éÉ—\u0141\u0161"), u"@az[`az{ éÉ—\u0141\u0161");
}

TEST(Text, ContainsIsExactAndNeverFindsAnEmptyPart) {
  EXPECT_TRUE(Contains(u"aaab", u"aab"));
  EXPECT_TRUE(Contains(u"ab", u"ab"));
  EXPECT_FALSE(Contains(u"ab", u"aB"));
  EXPECT_FALSE(Contains(u"ab", u"abc"));
  EXPECT_FALSE(Contains(u"ab", u""));
  EXPECT_FALSE(Contains(u"", u""));
}
