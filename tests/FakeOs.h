#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

/// A standard stream of the fake OS, which stands in for platform/Os-*.cpp.
struct FakeStream {
  bool exists = true;
  bool isCharacterDevice = false;
  std::optional<std::size_t> failingWrite;  ///< Counted from 0; fails with `AccessDenied`.
  bool keepsFailing = false;                ///< Whether all later writes fail too.

  std::string bytes;                    ///< What the successful writes delivered.
  std::vector<std::size_t> writeSizes;  ///< Of all writes, failed ones too.
};

extern FakeStream FakeOutput;
extern FakeStream FakeError;

/// Makes both streams new, with room to record a test's output without allocating.
void ResetFakeOs();
