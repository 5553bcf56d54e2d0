#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

/// Reads hexadecimal digits, at most 16 after any leading zeros, as a two's-complement value.
/// Returns `fallback` for any other text.
std::int64_t ParseHexadecimal(std::u16string_view digits, std::int64_t fallback);

/// Reads a whole text of leading blanks, an optional sign, and either a decimal number or a
/// hexadecimal one behind "$", "x", "X", "0x" or "0X". Returns `fallback` for any other text and
/// for a number that does not fit.
std::int64_t ParseInteger(std::u16string_view text, std::int64_t fallback);

/// Writes the 64 bits of `value` in upper-case hexadecimal, padded with zeros to `minDigits`.
std::u16string FormatHexadecimal(std::int64_t value, std::size_t minDigits);

/// Writes `value` in decimal, without grouping.
std::u16string FormatDecimal(std::uint64_t value);
