#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/Numbers.h"

namespace {

constexpr std::int64_t Rejected = 777;

TEST(Numbers, ParsesEveryNotationUpToItsLimits) {
  const std::vector<std::pair<std::u16string, std::int64_t>> cases = {
      {u"0", 0},
      {u"  +12", 12},
      {u"-0000000000000000000000012", -12},
      {u"9223372036854775807", INT64_MAX},
      {u"-9223372036854775808", INT64_MIN},
      {u"$1f", 31},
      {u"x1F", 31},
      {u"X1F", 31},
      {u"0X1F", 31},
      {u" -0x1F", -31},
      {u"$00000000FFFFFFFFFFFFFFFE", -2},
      {u"-$FFFFFFFFFFFFFFFE", 2},
      {u"-$8000000000000000", INT64_MIN},
  };
  for (const auto& [text, value] : cases) {
    EXPECT_EQ(ParseInteger(text, Rejected), value) << testing::PrintToString(text);
  }
}

TEST(Numbers, RejectsAnythingElse) {
  for (const std::u16string_view text : {u"",
                                         u" ",
                                         u"-",
                                         u"0x",
                                         u"\t5",
                                         u"5 ",
                                         u"- 5",
                                         u"-+5",
                                         u"+-5",
                                         u"0-5",
                                         u"$-5",
                                         u"$0x5",
                                         u"00x5",
                                         u"1F",
                                         u"$G",
                                         u"5L",
                                         u"\u0135",
                                         u"9223372036854775808",
                                         u"-9223372036854775809",
                                         u"18446744073709551621",
                                         u"100000000000000000000",
                                         u"$10000000000000000"}) {
    EXPECT_EQ(ParseInteger(text, Rejected), Rejected) << testing::PrintToString(text);
  }
}

TEST(Numbers, FormatsToAtLeastTheDigitsAsked) {
  EXPECT_EQ(FormatHexadecimal(0xBAD, 8), u"00000BAD");
  EXPECT_EQ(FormatHexadecimal(0x123456789, 8), u"123456789");
  EXPECT_EQ(FormatHexadecimal(-5, 8), u"FFFFFFFFFFFFFFFB");
  EXPECT_EQ(FormatDecimal(UINT64_MAX), u"18446744073709551615");
}

}  // namespace
