#include "tests/FakeOs.h"

#include "platform/Os.h"
#include "platform/Utf8.h"

FakeStream FakeOutput;
FakeStream FakeError;

namespace {

FakeStream& StreamOf(os::Stream stream) {
  return stream == os::Stream::Output ? FakeOutput : FakeError;
}

}  // namespace

void ResetFakeOs() {
  for (FakeStream* stream : {&FakeOutput, &FakeError}) {
    *stream = {};
    stream->bytes.reserve(4096);
    stream->writeSizes.reserve(256);
  }
}

std::vector<std::u16string> os::ReadArguments(int argc, char** argv) {
  std::vector<std::u16string> arguments;
  for (const char* argument : std::span(argv + 1, argv + argc)) {
    arguments.push_back(DecodeUtf8(argument));
  }
  return arguments;
}

std::optional<os::Destination> os::Open(Stream stream) {
  if (!StreamOf(stream).exists) {
    return std::nullopt;
  }
  return Destination{.stream = stream, .isCharacterDevice = StreamOf(stream).isCharacterDevice};
}

std::size_t os::Encode(const Destination& /*destination*/, std::u16string_view text,
                       std::span<char> bytes) {
  return EncodeUtf8(text, bytes);
}

ErrorCode os::Write(const Destination& destination, std::string_view bytes) {
  FakeStream& stream = StreamOf(destination.stream);
  const std::size_t number = stream.writeSizes.size();
  stream.writeSizes.push_back(bytes.size());
  if (stream.failingWrite &&
      (stream.keepsFailing ? number >= *stream.failingWrite : number == *stream.failingWrite)) {
    return AccessDenied;
  }
  stream.bytes += bytes;
  return 0;
}
