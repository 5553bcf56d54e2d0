#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Errors.h"

/// All that differs by operating system. The build links Os-win32.cpp or Os-posix.cpp.
namespace os {

enum class Stream { Output, Error };

/// A standard stream and what it leads to.
struct Destination {
  Stream stream = Stream::Output;
  bool isCharacterDevice = false;
  unsigned codePage = 0;  ///< Used on Windows only.
};

/// Enough for any code page, also for those that switch character sets by escape sequences.
inline constexpr std::size_t MaxBytesPerUnit = 16;

/// Returns the arguments after the program's name, none of them empty, given those of `main`.
std::vector<std::u16string> ReadArguments(int argc, char** argv);

/// Returns where `stream` leads, or nothing if the process has no such stream.
std::optional<Destination> Open(Stream stream);

/// Encodes `text` for `destination` into `bytes`, which must have `MaxBytesPerUnit` for each code
/// unit, and returns how many it wrote. Allocates nothing.
std::size_t Encode(const Destination& destination, std::u16string_view text, std::span<char> bytes);

/// Writes all of `bytes` and returns 0, or else why it could not. Allocates nothing.
ErrorCode Write(const Destination& destination, std::string_view bytes);

}  // namespace os
