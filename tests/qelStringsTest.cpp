#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>
#include <vector>

#include "catalogue/qelStrings.h"

TEST(SplitToList, CutsAtEverySeparator) {
  const std::vector<std::pair<std::u16string, TextList>> cases = {
      {u"", {}},
      {u"a", {u"a"}},
      {u"a:##:b", {u"a", u"b"}},
      {u":##:a", {u"", u"a"}},
      {u"a:##:", {u"a"}},
      {u"a:##::##:b", {u"a", u"", u"b"}},
      {u":##::##:", {u"", u""}},
      {u"::##::", {u":", u":"}},
      {u":##:##:", {u"", u"##:"}},
      {u"a:##:b:##c", {u"a", u"b:##c"}},
      {u"a:##", {u"a:##"}},
  };
  for (const auto& [text, pieces] : cases) {
    TextList list;
    SplitToList(text, u":##:", list);
    EXPECT_EQ(list, pieces) << testing::PrintToString(text);
  }
}

TEST(SplitToList, AppendsWhateverTheSeparator) {
  TextList list = {u"x"};
  SplitToList(u",a,,b,", u",", list);
  SplitToList(u"whole", u"", list);
  EXPECT_EQ(list, (TextList{u"x", u"", u"a", u"", u"b", u"whole"}));
}

TEST(JoinList, JoinsTheLeadingRows) {
  const TextList list = {u"a", u"b", u"c"};
  EXPECT_EQ(JoinList(list, u" ", 0), u"a b c");
  EXPECT_EQ(JoinList(list, u"", -1), u"abc");
  EXPECT_EQ(JoinList(list, u", ", 2), u"a, b");
  EXPECT_EQ(JoinList({u"", u"a", u"", u"b"}, u" ", 0), u" a  b");
  EXPECT_EQ(JoinList({}, u" ", 0), u"");
  EXPECT_THROW(JoinList(list, u" ", 4), std::out_of_range);
}
