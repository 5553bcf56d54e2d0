#include <gtest/gtest.h>

#include <utility>

#include "platform/CommandLine.h"

TEST(SplitCommandLine, KnowsSeparatorsAndQuotesAndNothingElse) {
  const std::vector<std::pair<std::u16string, std::vector<std::u16string>>> cases = {
      {u"", {}},
      {u"zembrik  ", {}},
      {u" zembrik\ta\x01z\r\n c", {u"a", u"z", u"c"}},
      {u"zembrik a!\u00A0\u3000b", {u"a!\u00A0\u3000b"}},
      {uR"("C:\My Tools\zembrik".exe a)", {u"a"}},
      {u"zembrik \"a \tb\" \" \"", {u"a \tb", u" "}},
      {uR"(zembrik a"b c"d"" "e""f")", {u"ab cd", u"ef"}},
      {uR"(zembrik "" """" a)", {u"a"}},
      {uR"(zembrik "a\" b\\)", {uR"(a\)", uR"(b\\)"}},
      {uR"(zembrik "a b )", {u"a b "}},
      {uR"(zembrik a ")", {u"a"}},
  };
  for (const auto& [commandLine, arguments] : cases) {
    EXPECT_EQ(SplitCommandLine(commandLine), arguments) << testing::PrintToString(commandLine);
  }
}
