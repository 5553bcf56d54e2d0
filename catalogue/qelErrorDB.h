#pragma once

#include <span>
#include <string_view>

/// A code, its symbolic name (possibly empty) and its message, with `EntrySeparator` between.
using CatalogueEntry = std::u16string_view;

inline constexpr std::u16string_view EntrySeparator = u":##:";

/// Every entry, in ascending order of the texts. generate.py writes the table during the build.
extern const std::span<const CatalogueEntry> ErrorCatalogue;
