// Runs the entry point on SmallTable.cpp, making each write and each allocation fail in turn.

#include <gmock/gmock.h>

#include "tests/FailingNew.h"
#include "tests/FakeOs.h"

/// The `main` of lookup/zembrik.cpp, which the build renames for these tests.
int ZembrikMain(int argc, char** argv);

namespace {

int RunZembrik(std::vector<std::string> arguments, std::optional<int> allocations = {}) {
  std::vector<char*> argv = {nullptr};
  for (std::string& argument : arguments) {
    argv.push_back(argument.data());
  }
  AllocationsLeft = allocations;
  const int status = ZembrikMain(static_cast<int>(argv.size()), argv.data());
  AllocationsLeft.reset();
  return status;
}

/// Between them they end a run in every way: no query, each stage, no match, a wrong parameter.
const std::vector<std::vector<std::string>> CommandLines = {
    {},
    {"0x8007000A"},
    {"no_"},
    {"three"},
    {"e"},
    {"matches nothing"},
    {"2", "/noheader"},
    {"2", "too", "many"},
};

FakeStream UndisturbedOutput(const std::vector<std::string>& arguments, bool isCharacterDevice) {
  ResetFakeOs();
  FakeOutput.isCharacterDevice = isCharacterDevice;
  EXPECT_EQ(RunZembrik(arguments), 0);
  EXPECT_EQ(FakeError.bytes, "");
  return FakeOutput;
}

void FailEachWrite(const std::vector<std::string>& arguments, bool isCharacterDevice) {
  const std::string report = "EInOutError: File access denied\r\n";
  const FakeStream whole = UndisturbedOutput(arguments, isCharacterDevice);
  ASSERT_FALSE(whole.writeSizes.empty());
  std::size_t delivered = 0;
  for (std::size_t write = 0; write < whole.writeSizes.size(); ++write) {
    for (const bool keepsFailing : {false, true}) {
      SCOPED_TRACE(testing::PrintToString(std::tie(arguments, write, keepsFailing)));
      ResetFakeOs();
      FakeOutput.isCharacterDevice = isCharacterDevice;
      FakeOutput.failingWrite = write;
      FakeOutput.keepsFailing = keepsFailing;
      EXPECT_EQ(RunZembrik(arguments), 1);
      EXPECT_EQ(FakeOutput.bytes, whole.bytes.substr(0, delivered) + (keepsFailing ? "" : report));
      EXPECT_EQ(FakeError.bytes, keepsFailing ? report : "");
    }
    delivered += whole.writeSizes[write];
  }
}

TEST(EntryPoint, ReportsEveryFailedWriteTheLastIncluded) {
  for (const auto& arguments : CommandLines) {
    FailEachWrite(arguments, false);
    FailEachWrite(arguments, true);
  }
}

TEST(EntryPoint, ReportsEveryFailedAllocationAfterWholeLines) {
  const std::string report = "EOutOfMemory: Out of memory\r\n";
  for (const auto& arguments : CommandLines) {
    const std::string whole = UndisturbedOutput(arguments, false).bytes;
    int allocations = 0;
    for (ResetFakeOs(); RunZembrik(arguments, allocations) != 0; ResetFakeOs(), ++allocations) {
      SCOPED_TRACE(testing::PrintToString(std::tie(arguments, allocations)));
      ASSERT_THAT("\r\n" + FakeOutput.bytes, testing::EndsWith("\r\n" + report));
      FakeOutput.bytes.resize(FakeOutput.bytes.size() - report.size());
      EXPECT_THAT(whole, testing::StartsWith(FakeOutput.bytes));
      EXPECT_EQ(FakeError.bytes, "");
    }
    EXPECT_GT(allocations, 0);
    EXPECT_EQ(FakeOutput.bytes, whole);
  }
}

TEST(EntryPoint, ReportsOnStandardErrorWithNeitherOutputNorMemory) {
  ResetFakeOs();
  FakeOutput.exists = false;
  EXPECT_EQ(RunZembrik({"2"}, 0), 1);
  EXPECT_EQ(FakeError.bytes, "EOutOfMemory: Out of memory\r\n");
}

TEST(EntryPoint, FailsEvenWithNowhereToReport) {
  ResetFakeOs();
  FakeOutput.exists = false;
  FakeError.exists = false;
  EXPECT_EQ(RunZembrik({"2"}), 1);
}

}  // namespace
