#include <gtest/gtest.h>

#include <sstream>

#include "lookup/CodeStage.h"
#include "lookup/Main.h"
#include "platform/Output.h"
#include "tests/FakeOs.h"

namespace {

struct Case {
  std::u16string query;
  std::string names;  ///< Of the rows printed, with blanks between.
  std::u16string searchText;
};

std::string PrintedNames() {
  CloseOutput();
  std::istringstream output(FakeOutput.bytes);
  std::string names;
  std::string code;
  std::string name;
  for (std::string message; output >> code >> name >> std::ws && std::getline(output, message);) {
    names += names.empty() ? name : " " + name;
  }
  return names;
}

void Check(const std::vector<Case>& cases) {
  Index = {};
  LoadErrorCatalogue();
  for (const auto& [query, names, searchText] : cases) {
    SCOPED_TRACE(testing::PrintToString(query));
    ResetFakeOs();
    const CodeStageResult result = RunCodeStage(query);
    EXPECT_EQ(PrintedNames(), names);
    EXPECT_EQ(result.matched, !names.empty());
    EXPECT_EQ(result.searchText, searchText);
  }
}

TEST(CodeStage, ReadsDecimalFirstAndHexadecimalSecond) {
  Check({
      {u"10", "ERROR_BAD_ENVIRONMENT", u"0000000A"},
      {u"0", "ERROR_SUCCESS STATUS_SUCCESS STATUS_WAIT_0", u"00000000"},
      {u"2147942405", "E_ACCESSDENIED", u"80070005"},
      {u"80070005", "E_ACCESSDENIED", u"04C5C575"},
      {u"c0000005", "STATUS_ACCESS_VIOLATION", u"C0000005"},
      {u" 5", "ERROR_ACCESS_DENIED", u"00000005"},
      {u"5 ", "", u"5 "},
      {u"bad", "", u"00000BAD"},
      {u"E_AccessDenied", "", u"E_ACCESSDENIED"},
  });
}

TEST(CodeStage, ReadsHexadecimalFirstBehindAPrefix) {
  Check({
      {u"0x10", "ERROR_CURRENT_DIRECTORY", u"00000010"},
      {u"0XDEADDEAD", "MANUALLY_INITIATED_CRASH1", u"DEADDEAD"},
      {u"$1F", "ERROR_GEN_FAILURE", u"0000001F"},
      {u"x10", "ERROR_CURRENT_DIRECTORY", u"00000010"},
      {u"0x0X$5", "ERROR_ACCESS_DENIED", u"00000005"},
      {u"0x0x5", "ERROR_ACCESS_DENIED", u"00000005"},
      {u"$0x0x5", "", u"0X0X5"},
      {u"0x00000000000000000005", "ERROR_ACCESS_DENIED", u"00000005"},
      {u"0x10000000000000000", "", u"2386F26FC10000"},
      {u"0x", "", u""},
  });
}

TEST(CodeStage, ShortensNegativeCodesAndTakesMinusOneForNoNumber) {
  Check({
      {u"-2147024891", "E_ACCESSDENIED", u"80070005"},
      {u"-4294967295", "ERROR_INVALID_FUNCTION STATUS_WAIT_1", u"00000001"},
      {u"-4294967297", "", u"FFFFFFFEFFFFFFFF"},
      {u"-5", "", u"FFFFFFFB"},
      {u"-1", "", u"-1"},
      {u"FFFFFFFF", "", u"FFFFFFFF"},
      {u"FFFFFFFFFFFFFFFF", "", u"FFFFFFFF"},
      {u"ffffffffghijklmn", "", u"GHIJKLMN"},
      {u"FFFFFFFFGHIJKLM", "", u"FFFFFFFFGHIJKLM"},
  });
}

TEST(CodeStage, TakesATrailingLFromANumberButNotFromAWord) {
  Check({
      {u"0x80070005L", "E_ACCESSDENIED", u"80070005"},
      {u"0x80070005l", "ERROR_ACCESS_DENIED", u"00000005"},
      {u"5l", "", u"5L"},
      {u"BADL", "", u"00000BAD"},
      {u"L", "", u"L"},
      {u"FATAL", "", u"FATAL"},
      {u"DLL", "", u"DLL"},
      {u"0xSSL", "", u"SSL"},
      {u"8007SSL", "", u"SSL"},
      {u"0x8007SSL", "", u"SS"},  // Only the last pass's "L" comes back.
  });
}

TEST(CodeStage, RetriesWithAWrappedWin32CodeUntilAPassWouldRepeat) {
  Check({
      {u"8007", "FRS_ERR_INSUFFICIENT_PRIV", u"00001F47"},
      {u"0x80070002", "ERROR_FILE_NOT_FOUND STATUS_WAIT_2", u"00000002"},
      {u"80070010", "ERROR_CURRENT_DIRECTORY", u"04C5C57A"},
      {u"2147942400", "ERROR_SUCCESS STATUS_SUCCESS STATUS_WAIT_0", u"80070000"},
      {u"80070X5", "ERROR_ACCESS_DENIED", u"00000005"},
      {u"0x8007800700000005", "ERROR_ACCESS_DENIED", u"00000005"},
      {u"0x8007FFFF", "", u"0000FFFF"},
      {u"8007FFFF", "", u"8007FFFF"},
      {u"80079999", "", u"04C5EC7F"},
      {u"8007q", "", u"Q"},
      {u"80078007G", "", u"G"},
      {u"80078007GL", "", u"8007GL"},
  });
}

}  // namespace
