#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/Errors.h"

TEST(EInOutError, TakesItsMessageFromItsCode) {
  const std::vector<std::pair<ErrorCode, std::u16string>> cases = {
      {2, u"The specified file was not found"},
      {3, u"Invalid file name - %s"},
      {4, u"Too many open files"},
      {5, u"File access denied"},
      {100, u"Read beyond end of file"},
      {101, u"Disk full"},
      {106, u"Invalid numeric input"},
      {112, u"I/O error 112"},
  };
  for (const auto& [code, message] : cases) {
    const EInOutError error(code);
    EXPECT_EQ(error.Message(), message);
    EXPECT_EQ(error.Code(), code);
  }
}
