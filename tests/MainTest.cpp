// Linked with SmallTable.cpp.

#include <gmock/gmock.h>

#include "lookup/Main.h"
#include "platform/CommandLine.h"
#include "platform/Output.h"
#include "tests/FakeOs.h"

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

TEST(RunCommandLine, CountsTheRowsLoadedAndPrintsAnEmptyMessageAsALine) {
  ResetFakeOs();
  Arguments = {u"2"};
  RunCommandLine();
  CloseOutput();
  EXPECT_THAT(FakeOutput.bytes, testing::HasSubstr("There are currently 5 return codes"));
  EXPECT_THAT(FakeOutput.bytes, testing::EndsWith("\r\n0x00000002    NO_MESSAGE\r\n\r\n\r\n"));
}

}  // namespace
