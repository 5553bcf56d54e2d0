#include "platform/Numbers.h"

#include <array>
#include <charconv>
#include <limits>
#include <optional>

#include "platform/Text.h"

namespace {

/// Room for any 64-bit number in decimal or hexadecimal.
using DigitBuffer = std::array<char, 20>;

std::optional<std::uint64_t> ParseDigits(std::u16string_view text, int base) {
  while (text.size() > 1 && text.front() == u'0') {
    text.remove_prefix(1);
  }
  DigitBuffer digits{};
  std::size_t size = 0;
  for (const char16_t unit : text) {
    if (unit > 0x7F || size == digits.size()) {
      return std::nullopt;
    }
    digits[size++] = static_cast<char>(unit);
  }
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + size, value, base);
  if (error != std::errc() || end != digits.data() + size) {
    return std::nullopt;
  }
  return value;
}

std::u16string FormatDigits(std::uint64_t value, int base) {
  DigitBuffer digits{};
  char* end = std::to_chars(digits.data(), digits.data() + digits.size(), value, base).ptr;
  return {digits.data(), end};
}

bool RemoveHexadecimalMarker(std::u16string_view& text) {
  return RemovePrefix(text, u"0x") || RemovePrefix(text, u"0X") || RemovePrefix(text, u"$") ||
         RemovePrefix(text, u"x") || RemovePrefix(text, u"X");
}

}  // namespace

std::int64_t ParseHexadecimal(std::u16string_view digits, std::int64_t fallback) {
  const auto bits = ParseDigits(digits, 16);
  return bits ? static_cast<std::int64_t>(*bits) : fallback;
}

std::int64_t ParseInteger(std::u16string_view text, std::int64_t fallback) {
  while (text.starts_with(u' ')) {
    text.remove_prefix(1);
  }
  const bool negative = RemovePrefix(text, u"-");
  if (!negative) {
    RemovePrefix(text, u"+");
  }
  const bool hexadecimal = RemoveHexadecimalMarker(text);
  const auto magnitude = ParseDigits(text, hexadecimal ? 16 : 10);

  constexpr std::uint64_t Largest = std::numeric_limits<std::int64_t>::max();
  if (!magnitude || (!hexadecimal && *magnitude > (negative ? Largest + 1 : Largest))) {
    return fallback;
  }
  return static_cast<std::int64_t>(negative ? 0 - *magnitude : *magnitude);
}

std::u16string FormatHexadecimal(std::int64_t value, std::size_t minDigits) {
  std::u16string text = AsciiUpper(FormatDigits(static_cast<std::uint64_t>(value), 16));
  if (text.size() < minDigits) {
    text.insert(0, minDigits - text.size(), u'0');
  }
  return text;
}

std::u16string FormatDecimal(std::uint64_t value) {
  return FormatDigits(value, 10);
}
