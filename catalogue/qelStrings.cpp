#include "catalogue/qelStrings.h"

#include <cstddef>

void SplitToList(std::u16string_view text, std::u16string_view separator, TextList& list) {
  while (!text.empty()) {
    const std::size_t end = text.find(separator);
    if (end == std::u16string_view::npos || separator.empty()) {
      list.push_back(text);
      return;
    }
    list.push_back(text.substr(0, end));
    text.remove_prefix(end + separator.size());
  }
}

std::u16string JoinList(const TextList& list, std::u16string_view separator, int count) {
  const std::size_t rows = count > 0 ? static_cast<std::size_t>(count) : list.size();
  std::u16string joined;
  for (std::size_t row = 0; row < rows; ++row) {
    if (row > 0) {
      joined += separator;
    }
    joined += list.at(row);
  }
  return joined;
}
