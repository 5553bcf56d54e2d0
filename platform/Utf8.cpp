#include "platform/Utf8.h"

#include <array>

namespace {

constexpr char32_t Replacement = 0xFFFD;

constexpr bool IsLowSurrogate(char32_t unit) {
  return unit >= 0xDC00 && unit <= 0xDFFF;
}

/// Removes the first character from non-empty UTF-8 and returns it.
char32_t TakeCharacter(std::string_view& bytes) {
  const char32_t lead = static_cast<unsigned char>(bytes.front());
  bytes.remove_prefix(1);
  if (lead < 0x80) {
    return lead;
  }
  if (lead < 0xC2 || lead > 0xF4) {
    return Replacement;
  }

  // The second byte's range rules out overlong forms, surrogates and all beyond U+10FFFF.
  char32_t least = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
  char32_t most = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
  int trailing = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
  char32_t character = lead & (0x3FU >> trailing);
  for (; trailing > 0; --trailing) {
    const char32_t next = bytes.empty() ? 0 : static_cast<unsigned char>(bytes.front());
    if (next < least || next > most) {
      return Replacement;
    }
    bytes.remove_prefix(1);
    character = character << 6 | (next & 0x3F);
    least = 0x80;
    most = 0xBF;
  }
  return character;
}

/// Removes the first character from non-empty UTF-16 and returns it.
char32_t TakeCharacter(std::u16string_view& text) {
  const char32_t first = text.front();
  text.remove_prefix(1);
  if (IsHighSurrogate(first) && !text.empty() && IsLowSurrogate(text.front())) {
    const char32_t second = text.front();
    text.remove_prefix(1);
    return 0x10000 + ((first - 0xD800) << 10) + (second - 0xDC00);
  }
  return IsHighSurrogate(first) || IsLowSurrogate(first) ? Replacement : first;
}

}  // namespace

std::u16string DecodeUtf8(std::string_view bytes) {
  std::u16string text;
  while (!bytes.empty()) {
    const char32_t character = TakeCharacter(bytes);
    if (character < 0x10000) {
      text += static_cast<char16_t>(character);
    } else {
      text += static_cast<char16_t>(0xD800 + ((character - 0x10000) >> 10));
      text += static_cast<char16_t>(0xDC00 + (character & 0x3FF));
    }
  }
  return text;
}

std::size_t EncodeUtf8(std::u16string_view text, std::span<char> bytes) {
  constexpr std::array<char32_t, 4> LeadMarks = {0x00, 0xC0, 0xE0, 0xF0};
  std::size_t size = 0;
  while (!text.empty()) {
    const char32_t character = TakeCharacter(text);
    unsigned trailing = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
    bytes[size++] = static_cast<char>(LeadMarks[trailing] | character >> (6 * trailing));
    while (trailing-- > 0) {
      bytes[size++] = static_cast<char>(0x80 | (character >> (6 * trailing) & 0x3F));
    }
  }
  return size;
}
