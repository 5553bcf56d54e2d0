// Linked with the real Os-posix.cpp, whose calls of `write` the linker sends here.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <deque>
#include <utility>

#include "platform/Os.h"

namespace {

/// What the coming calls do: take that many bytes or, if negative, fail with that `errno`.
std::deque<int> Outcomes;
std::string Taken;

}  // namespace

// NOLINTNEXTLINE(bugprone-reserved-identifier,readability-identifier-naming)
extern "C" ssize_t __wrap_write(int /*descriptor*/, const char* bytes, std::size_t size) {
  const int outcome = Outcomes.at(0);
  Outcomes.pop_front();
  if (outcome < 0) {
    errno = -outcome;
    return -1;
  }
  Taken += std::string_view(bytes, size).substr(0, static_cast<std::size_t>(outcome));
  return outcome;
}

TEST(OsPosix, ContinuesShortAndInterruptedWrites) {
  Outcomes = {2, -EINTR, 1, 3};
  Taken.clear();
  EXPECT_EQ(os::Write({}, "abcdef"), 0U);
  EXPECT_EQ(Taken, "abcdef");
}

TEST(OsPosix, GivesAFailedWriteATrueMessage) {
  // EIO, ESRCH and ENETUNREACH share their numbers with unrelated messages.
  const std::vector<std::pair<int, std::u16string>> cases = {
      {-ENOSPC, u"Disk full"},         {-EDQUOT, u"Disk full"}, {-EBADF, u"File access denied"},
      {-EPIPE, u"I/O error 109"},      {-EIO, u"I/O error 29"}, {-ESRCH, u"I/O error 29"},
      {-ENETUNREACH, u"I/O error 29"}, {0, u"I/O error 29"},
  };
  for (const auto& [outcome, message] : cases) {
    Outcomes = {1, outcome};
    EXPECT_EQ(EInOutError(os::Write({}, "ab")).Message(), message) << outcome;
  }
}
