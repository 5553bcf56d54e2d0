#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/Utf8.h"

namespace {

std::string Encoded(std::u16string_view text) {
  std::string bytes(3 * text.size(), '\0');
  bytes.resize(EncodeUtf8(text, bytes));
  return bytes;
}

TEST(Utf8, ConvertsTheFirstAndLastCharacterOfEachLength) {
  const std::string bytes = "\x01\x7F\u0080\u07FF\u0800\uD7FF\uE000\uFFFF\U00010000\U0010FFFF";
  const std::u16string text = u"\x01\x7F\u0080\u07FF\u0800\uD7FF\uE000\uFFFF\U00010000\U0010FFFF";
  EXPECT_EQ(DecodeUtf8(bytes), text);
  EXPECT_EQ(Encoded(text), bytes);
}

TEST(Utf8, ReplacesBadBytesAndKeepsWhatFollows) {
  const std::vector<std::pair<std::string, std::u16string>> cases = {
      {"\x80z\xFF", u"\uFFFDz\uFFFD"},
      {"\xE2\x80z", u"\uFFFDz"},                          // unfinished
      {"z\xF0\x9F\x98", u"z\uFFFD"},                      // unfinished at the end
      {"\xC1\xBF", u"\uFFFD\uFFFD"},                      // overlong
      {"\xE0\x9F\xBF", u"\uFFFD\uFFFD\uFFFD"},            // overlong
      {"\xF0\x8F\xBF\xBF", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // overlong
      {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},            // a surrogate
      {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // beyond U+10FFFF
      {"\xF5\x80\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
  };
  for (const auto& [bytes, text] : cases) {
    EXPECT_EQ(DecodeUtf8(bytes), text) << testing::PrintToString(bytes);
  }
}

TEST(Utf8, ReplacesLoneSurrogates) {
  EXPECT_EQ(Encoded(u"\xDC00\xD800z\xD800"), "\uFFFD\uFFFDz\uFFFD");
}

}  // namespace
