#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The arguments of this run, without the program's name; none is empty. The entry point sets them.
extern std::vector<std::u16string> Arguments;

/// Splits a raw command line at blanks and control characters outside double quotes. Drops the
/// quotes, empty items and the first item, the program's name. There is no escape character.
std::vector<std::u16string> SplitCommandLine(std::u16string_view commandLine);
