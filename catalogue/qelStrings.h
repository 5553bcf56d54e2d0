#pragma once

#include <string>
#include <string_view>

#include "platform/Text.h"

/// Cuts `text` at each `separator` and appends the pieces, which are views of `text`, to `list`.
/// Empty pieces count, except one at the very end. An empty separator cuts nowhere.
void SplitToList(std::u16string_view text, std::u16string_view separator, TextList& list);

/// Joins the first `count` rows of `list`, or all of them if `count` is 0 or less, with
/// `separator` between each two. Throws `std::out_of_range` if the list has too few.
std::u16string JoinList(const TextList& list, std::u16string_view separator, int count);
