#include "platform/Output.h"

#include <array>
#include <cstddef>
#include <optional>
#include <utility>

#include "platform/Os.h"
#include "platform/Utf8.h"

namespace {

constexpr std::size_t BufferSize = 128;

/// A standard stream, which its first line opens, and the bytes on their way to it.
struct Writer {
  os::Stream stream;
  std::optional<os::Destination> destination{};
  std::array<char, BufferSize> buffer{};
  std::size_t size = 0;
  ErrorCode failure = 0;  ///< While one is pending the buffer takes nothing.
};

Writer StandardOutput{os::Stream::Output};

void Flush(Writer& writer) {
  if (writer.size > 0) {
    writer.failure = os::Write(*writer.destination, {writer.buffer.data(), writer.size});
    writer.size = 0;
  }
}

void PutBytes(Writer& writer, std::string_view bytes) {
  while (!bytes.empty() && writer.failure == 0) {
    const std::size_t copied = bytes.copy(&writer.buffer[writer.size], BufferSize - writer.size);
    bytes.remove_prefix(copied);
    writer.size += copied;
    if (writer.size == BufferSize) {
      Flush(writer);
    }
  }
}

/// Encodes piece by piece on the stack, so that a line can be written when memory has run out.
void PutText(Writer& writer, std::u16string_view text) {
  constexpr std::size_t PieceSize = 64;
  std::array<char, PieceSize * os::MaxBytesPerUnit> bytes;
  while (!text.empty()) {
    std::u16string_view piece = text.substr(0, PieceSize);
    if (piece.size() < text.size() && IsHighSurrogate(piece.back())) {
      piece.remove_suffix(1);
    }
    PutBytes(writer, {bytes.data(), os::Encode(*writer.destination, piece, bytes)});
    text.remove_prefix(piece.size());
  }
}

void PutLine(Writer& writer, std::initializer_list<std::u16string_view> texts) {
  if (!writer.destination) {
    writer.destination = os::Open(writer.stream);
  }
  if (!writer.destination) {
    writer.failure = NotOpenForOutput;
    return;
  }
  for (const std::u16string_view text : texts) {
    PutText(writer, text);
  }
  PutBytes(writer, "\r\n");
  if (writer.destination->isCharacterDevice) {
    Flush(writer);
  }
}

void Close(Writer& writer) {
  Flush(writer);
  writer.destination.reset();
}

void TestForWriteFailure() {
  if (StandardOutput.failure != 0) {
    throw EInOutError(std::exchange(StandardOutput.failure, 0));
  }
}

/// Tells whether the whole report arrived.
bool DeliverReport(Writer& writer, const Exception& error) {
  PutLine(writer, {error.ClassName(), u": ", error.Message()});
  Close(writer);
  return std::exchange(writer.failure, 0) == 0;
}

}  // namespace

void WriteLine(std::initializer_list<std::u16string_view> texts) {
  PutLine(StandardOutput, texts);
  TestForWriteFailure();
}

void CloseOutput() {
  Close(StandardOutput);
  TestForWriteFailure();
}

void ReportError(const Exception& error) {
  if (!DeliverReport(StandardOutput, error)) {
    Writer standardError{os::Stream::Error};
    DeliverReport(standardError, error);
  }
}
