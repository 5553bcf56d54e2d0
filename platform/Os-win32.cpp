#include <windows.h>

#include <exception>

#include "platform/CommandLine.h"
#include "platform/Os.h"

namespace {

// MinGW allocates a thread's exception state at its first use, and aborts if it cannot. Using it
// at start-up keeps `std::bad_alloc` throwable once memory is gone.
[[maybe_unused]] const volatile int ExceptionStateInPlace = std::uncaught_exceptions();

HANDLE HandleOf(os::Stream stream) {
  return GetStdHandle(stream == os::Stream::Output ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
}

}  // namespace

// The C runtime's own splitting follows other rules, and loses what the ANSI code page lacks.
std::vector<std::u16string> os::ReadArguments(int /*argc*/, char** /*argv*/) {
  const std::wstring_view commandLine = GetCommandLineW();
  return SplitCommandLine(std::u16string(commandLine.begin(), commandLine.end()));
}

std::optional<os::Destination> os::Open(Stream stream) {
  const DWORD type = GetFileType(HandleOf(stream));
  if (type == FILE_TYPE_UNKNOWN) {
    return std::nullopt;
  }
  const bool isCharacterDevice = type == FILE_TYPE_CHAR;
  return Destination{.stream = stream,
                     .isCharacterDevice = isCharacterDevice,
                     .codePage = isCharacterDevice ? GetConsoleOutputCP() : GetACP()};
}

std::size_t os::Encode(const Destination& destination, std::u16string_view text,
                       std::span<char> bytes) {
  return static_cast<std::size_t>(
      WideCharToMultiByte(destination.codePage, 0, reinterpret_cast<const wchar_t*>(text.data()),
                          static_cast<int>(text.size()), bytes.data(),
                          static_cast<int>(bytes.size()), nullptr, nullptr));
}

// A blocking write takes everything or fails. Its count is no guide: some consoles count
// characters.
ErrorCode os::Write(const Destination& destination, std::string_view bytes) {
  DWORD written = 0;
  const BOOL succeeded = WriteFile(HandleOf(destination.stream), bytes.data(),
                                   static_cast<DWORD>(bytes.size()), &written, nullptr);
  return succeeded != FALSE ? 0 : GetLastError();
}
