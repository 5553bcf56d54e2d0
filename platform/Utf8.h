#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

/// Tells whether `unit` is the first half of a UTF-16 surrogate pair.
constexpr bool IsHighSurrogate(char32_t unit) {
  return unit >= 0xD800 && unit <= 0xDBFF;
}

/// Decodes UTF-8; each stray byte and each unfinished sequence becomes one U+FFFD.
std::u16string DecodeUtf8(std::string_view bytes);

/// Encodes `text` into `bytes`, which must have room for three bytes per code unit, and returns
/// how many it wrote; a lone surrogate becomes U+FFFD.
std::size_t EncodeUtf8(std::u16string_view text, std::span<char> bytes);
