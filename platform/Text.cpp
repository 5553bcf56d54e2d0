#include "platform/Text.h"

namespace {

std::u16string MapAlphabet(std::u16string_view text, char16_t fromA, char16_t toA) {
  constexpr int AlphabetSize = 26;
  std::u16string result(text);
  for (char16_t& unit : result) {
    // Whatever stands before the alphabet wraps round to a large number.
    const auto letter = static_cast<char16_t>(unit - fromA);
    unit = letter < AlphabetSize ? static_cast<char16_t>(toA + letter) : unit;
  }
  return result;
}

}  // namespace

std::u16string AsciiUpper(std::u16string_view text) {
  return MapAlphabet(text, u'a', u'A');
}

std::u16string AsciiLower(std::u16string_view text) {
  return MapAlphabet(text, u'A', u'a');
}

bool Contains(std::u16string_view text, std::u16string_view part) {
  return !part.empty() && text.find(part) != std::u16string_view::npos;
}

bool RemovePrefix(std::u16string_view& text, std::u16string_view prefix) {
  if (!text.starts_with(prefix)) {
    return false;
  }
  text.remove_prefix(prefix.size());
  return true;
}
