// Linked with SmallTable.cpp.

#include "lookup/Main.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

TEST(LoadErrorCatalogue, KeepsRowsAlignedWhateverTheEntries) {
  Index = {};
  LoadErrorCatalogue();
  EXPECT_THAT(Index.CodeList, ElementsAre(u"0000000A", u"00000002", u"", u"0XAB0X", u"0X3"));
  EXPECT_THAT(Index.SymbolList, ElementsAre(u"FIRST", u"NO_MESSAGE", u"NO_CODE", u"Mixed", u""));
  EXPECT_THAT(Index.MessageList,
              ElementsAre(u"The First—É.", u"", u" Padded ", u"One  Three", u"Nameless"));
  EXPECT_THAT(Index.LowerMessageList,
              ElementsAre(u"the first—É.", u"", u" padded ", u"one  three", u"nameless"));
  EXPECT_EQ(Index.ValueList.size(), 5U);
}

}  // namespace
