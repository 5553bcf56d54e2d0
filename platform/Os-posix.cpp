#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/Os.h"
#include "platform/Utf8.h"

namespace {

// The Windows numbers, which the user can look up with this very program.
constexpr ErrorCode WriteFault = 29;
constexpr ErrorCode BrokenPipe = 109;
constexpr ErrorCode FileTooLarge = 223;

/// An `errno` passed on as it is would mean something else: EIO, 5, would read "access denied".
ErrorCode TranslateErrno(int number) {
  switch (number) {
    case ENOSPC:
    case EDQUOT:
      return DiskFull;
    case EACCES:
    case EPERM:
    case EBADF:  // `Open` saw the descriptor, so it is open, but for reading only.
      return AccessDenied;
    case EPIPE:
      return BrokenPipe;
    case EFBIG:
      return FileTooLarge;
    default:
      return WriteFault;
  }
}

int DescriptorOf(os::Stream stream) {
  return stream == os::Stream::Output ? STDOUT_FILENO : STDERR_FILENO;
}

}  // namespace

std::vector<std::u16string> os::ReadArguments(int argc, char** argv) {
  std::vector<std::u16string> arguments;
  for (int number = 1; number < argc; ++number) {
    const std::string_view argument = argv[number];
    if (!argument.empty()) {
      arguments.push_back(DecodeUtf8(argument));
    }
  }
  return arguments;
}

std::optional<os::Destination> os::Open(Stream stream) {
  struct stat status {};
  if (fstat(DescriptorOf(stream), &status) != 0) {
    return std::nullopt;
  }
  return Destination{.stream = stream, .isCharacterDevice = S_ISCHR(status.st_mode)};
}

std::size_t os::Encode(const Destination& /*destination*/, std::u16string_view text,
                       std::span<char> bytes) {
  return EncodeUtf8(text, bytes);
}

ErrorCode os::Write(const Destination& destination, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(DescriptorOf(destination.stream), bytes.data(), bytes.size());
    if (written > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(written));
    } else if (written == 0) {
      return WriteFault;
    } else if (errno != EINTR) {
      return TranslateErrno(errno);
    }
  }
  return 0;
}
