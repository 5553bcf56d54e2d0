#pragma once

#include <string>
#include <string_view>

struct CodeStageResult {
  bool matched = false;  ///< Whether a row was printed.
  /// What the later stages seek, in upper case: the code's digits if the query is a number, else
  /// the query less its prefixes.
  std::u16string searchText;
};

/// Reads `query` as a code and prints every row with that code. If there is none and the code
/// wraps a Win32 error (0x8007XXXX), tries again with what it wraps.
CodeStageResult RunCodeStage(std::u16string_view query);
