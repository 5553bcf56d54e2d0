#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <tuple>

#include "catalogue/qelErrorDB.h"
#include "lookup/Main.h"
#include "platform/Utf8.h"

namespace {

class Catalogue : public testing::Test {
  void SetUp() override {
    Index = {};
    LoadErrorCatalogue();
  }
};

// The generator vouches for the listing by its digest; this carries that through the compiler.
TEST_F(Catalogue, IsTheListingCharacterForCharacter) {
  std::ifstream listing(LISTING);
  std::string line;
  for (const CatalogueEntry entry : ErrorCatalogue) {
    ASSERT_TRUE(std::getline(listing, line));
    ASSERT_EQ(entry, DecodeUtf8(line));
  }
  EXPECT_FALSE(std::getline(listing, line));
}

TEST_F(Catalogue, AscendsStrictly) {
  EXPECT_EQ(std::ranges::adjacent_find(ErrorCatalogue, std::greater_equal()), ErrorCatalogue.end());
}

TEST_F(Catalogue, LoadsIntoAlignedRows) {
  for (const std::size_t size :
       {ErrorCatalogue.size(), Index.ValueList.size(), Index.CodeList.size(),
        Index.SymbolList.size(), Index.MessageList.size(), Index.LowerMessageList.size()}) {
    ASSERT_EQ(size, 7426U);
  }
  for (std::size_t row = 0; row < ErrorCatalogue.size(); ++row) {
    std::u16string entry = u"0x";
    entry.append(Index.CodeList[row]).append(u":##:").append(Index.SymbolList[row]);
    entry.append(u":##:").append(Index.MessageList[row]);
    ASSERT_EQ(entry, ErrorCatalogue[row]);
    ASSERT_EQ(Index.LowerMessageList[row], AsciiLower(Index.MessageList[row]));
  }
}

TEST_F(Catalogue, HasItsLandmarksInPlace) {
  const std::vector<std::tuple<std::size_t, std::u16string, std::u16string>> landmarks = {
      {0, u"00000000", u"ERROR_SUCCESS"},
      {2, u"00000000", u"STATUS_WAIT_0"},
      {103, u"00000080", u"STATUS_ABANDONED"},
      {104, u"00000080", u"STATUS_ABANDONED_WAIT_0"},
      {2747, u"00003BC3", u"ERROR_SYSTEM_DEVICE_NOT_FOUND"},
      {2872, u"00340001", u"ERROR_NDIS_INDICATION_REQUIRED"},
      {2873, u"0", u"STATUS_SEVERITY_SUCCESS"},
      {2874, u"0DEAD100", u"TRK_S_OUT_OF_SYNC"},
      {2878, u"1", u"STATUS_SEVERITY_INFORMATIONAL"},
      {2879, u"2", u"STATUS_SEVERITY_WARNING"},
      {2880, u"3", u"STATUS_SEVERITY_ERROR"},
      {2881, u"40000000", u"STATUS_OBJECT_NAME_EXISTS"},
      {3006, u"8000000A", u"E_PENDING"},
      {7149, u"C0220018", u"STATUS_FWP_TOO_MANY_CALLOUTS"},
      {7424, u"C03A0019", u"STATUS_VHD_DIFFERENCING_CHAIN_ERROR_IN_PARENT"},
      {7425, u"DEADDEAD", u"MANUALLY_INITIATED_CRASH1"},
  };
  for (const auto& [row, code, name] : landmarks) {
    EXPECT_EQ(Index.CodeList.at(row), code) << row;
    EXPECT_EQ(Index.SymbolList.at(row), name) << row;
  }
}

TEST_F(Catalogue, KeepsItsIrregularEntries) {
  const auto countMessages = [](auto predicate) {
    return std::ranges::count_if(Index.MessageList, predicate);
  };
  EXPECT_EQ(std::ranges::count(Index.SymbolList, u""), 310);
  EXPECT_EQ(countMessages([](auto& text) { return text.starts_with(u"NERR_"); }), 308);
  EXPECT_EQ(countMessages([](auto& text) { return text.starts_with(u'{'); }), 231);
  EXPECT_EQ(countMessages([](auto& text) { return Contains(text, u"%"); }), 231);
  EXPECT_EQ(countMessages([](auto& text) { return Contains(text, u"—"); }), 16);
  EXPECT_EQ(countMessages([](auto& text) { return text.starts_with(u' '); }), 1);
  EXPECT_TRUE(Index.MessageList.back().starts_with(u' '));
}

}  // namespace
