#pragma once

#include <string>
#include <string_view>
#include <vector>

/// An ordered list of texts that are kept elsewhere and outlive it.
using TextList = std::vector<std::u16string_view>;

/// Returns `text` with a to z in upper case and every other character unchanged.
std::u16string AsciiUpper(std::u16string_view text);

/// Returns `text` with A to Z in lower case and every other character unchanged.
std::u16string AsciiLower(std::u16string_view text);

/// Tells whether `part` occurs in `text`; an empty part occurs nowhere.
bool Contains(std::u16string_view text, std::u16string_view part);

/// Removes `prefix` from the start of `text` if it stands there, and tells whether it did.
bool RemovePrefix(std::u16string_view& text, std::u16string_view prefix);
