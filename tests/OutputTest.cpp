#include <gmock/gmock.h>

#include "platform/Output.h"
#include "tests/FakeOs.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Output : public testing::Test {
  void SetUp() override { ResetFakeOs(); }
  void TearDown() override { CloseOutput(); }
};

TEST_F(Output, ReachesAFileWheneverTheBufferFills) {
  WriteLine({std::u16string(100, u'a'), std::u16string(25, u'b')});
  EXPECT_THAT(FakeOutput.writeSizes, IsEmpty());
  WriteLine();
  EXPECT_THAT(FakeOutput.writeSizes, ElementsAre(128));
  WriteLine({std::u16string(125, u'c')});
  EXPECT_THAT(FakeOutput.writeSizes, ElementsAre(128, 128));
  WriteLine({u"—"});
  CloseOutput();
  EXPECT_THAT(FakeOutput.writeSizes, ElementsAre(128, 128, 5));
  EXPECT_EQ(FakeOutput.bytes, std::string(100, 'a') + std::string(25, 'b') + "\r\n\r\n" +
                                  std::string(125, 'c') + "\r\n—\r\n");
}

TEST_F(Output, ReachesACharacterDeviceAfterEveryLine) {
  FakeOutput.isCharacterDevice = true;
  WriteLine({u"a", u"b"});
  WriteLine({std::u16string(126, u'c')});
  WriteLine({std::u16string(200, u'd')});
  EXPECT_THAT(FakeOutput.writeSizes, ElementsAre(4, 128, 128, 74));
}

TEST_F(Output, KeepsASurrogatePairWholeWhereverItStands) {
  std::string expected;
  for (std::size_t before = 0; before < 200; ++before) {
    WriteLine({std::u16string(before, u'a') + u"\U0001F600\xD800"});
    expected += std::string(before, 'a') + "\U0001F600\uFFFD\r\n";
  }
  CloseOutput();
  EXPECT_EQ(FakeOutput.bytes, expected);
}

TEST_F(Output, ThrowsOnceAtTheLineThatFilledTheBuffer) {
  FakeOutput.failingWrite = 0;
  WriteLine({u"lost"});
  EXPECT_THROW(WriteLine({std::u16string(300, u'a')}), EInOutError);
  WriteLine({u"next"});
  CloseOutput();
  EXPECT_EQ(FakeOutput.bytes, "next\r\n");
}

}  // namespace
