#include "lookup/CodeStage.h"

#include <cstddef>
#include <cstdint>
#include <forward_list>
#include <optional>
#include <set>
#include <tuple>

#include "lookup/Main.h"
#include "platform/Numbers.h"
#include "platform/Text.h"

namespace {

/// The reading of a text that is no number, and just as well of one whose value is -1.
constexpr std::int64_t Failed = -1;

/// What one pass hands to the next.
///
/// A query of nothing but "8007" takes a pass for every four characters, so no pass may copy it:
/// the texts of a run are views of the query and of `madeTexts`.
struct Stage {
  std::u16string_view workingText;
  bool hadPrefix = false;  ///< Whether any pass so far removed a prefix.
  bool removedL = false;   ///< Whether the latest pass removed a trailing "L".
  std::int64_t firstReading = Failed;
  std::int64_t secondReading = Failed;
  std::forward_list<std::u16string> madeTexts;
  /// The length stands before the text to spare comparing long texts that begin alike.
  std::set<std::tuple<bool, std::int64_t, std::size_t, std::u16string_view>> passBeginnings;
};

/// Records that a pass begins with `text`, unless one began just so before and this would loop.
bool BeginPass(Stage& stage, std::u16string_view text) {
  const bool isNew =
      stage.passBeginnings.emplace(stage.hadPrefix, stage.firstReading, text.size(), text).second;
  if (isNew) {
    stage.workingText = text;
  }
  return isNew;
}

/// Removes what source code puts round a number, as in 0x80070005L or $1F.
void RemoveNotation(Stage& stage) {
  for (const std::u16string_view prefix : {u"0x", u"0X", u"$"}) {
    if (RemovePrefix(stage.workingText, prefix)) {
      stage.hadPrefix = true;
    }
  }
  stage.removedL = stage.workingText.size() > 1 && stage.workingText.ends_with(u'L');
  if (stage.removedL) {
    stage.workingText.remove_suffix(1);
  }
}

/// With a prefix, hexadecimal goes before decimal. Without one decimal goes first, hexadecimal is
/// the second reading, and a first reading that has a value keeps it through the retries.
void TakeReadings(Stage& stage) {
  const std::int64_t hexadecimal = ParseHexadecimal(stage.workingText, Failed);
  if (stage.hadPrefix) {
    stage.firstReading = hexadecimal;
  } else {
    stage.secondReading = hexadecimal;
  }
  if (stage.firstReading == Failed) {
    stage.firstReading = ParseInteger(stage.workingText, Failed);
  }
  if (stage.firstReading == Failed) {
    stage.firstReading = hexadecimal;
  }
}

/// Shortens the sixteen digits of a negative 32-bit code to its eight.
std::u16string_view WithoutSignExtension(std::u16string_view text) {
  if (text.size() >= 16) {
    RemovePrefix(text, u"FFFFFFFF");
  }
  return text;
}

std::u16string CodeText(std::int64_t reading) {
  return std::u16string(WithoutSignExtension(FormatHexadecimal(reading, 8)));
}

void NormaliseWorkingText(Stage& stage) {
  stage.workingText = stage.firstReading == Failed
                          ? WithoutSignExtension(stage.workingText)
                          : stage.madeTexts.emplace_front(CodeText(stage.firstReading));
}

bool PrintRowsWithCode(std::int64_t reading) {
  if (reading == Failed) {
    return false;
  }
  const std::u16string wanted = CodeText(reading);
  return PrintMatches(Index.CodeList, [&](std::u16string_view code) { return code == wanted; });
}

/// Returns what follows "8007" in the working text, or else in the query.
std::optional<std::u16string_view> WrappedCode(const Stage& stage, std::u16string_view upperQuery) {
  for (std::u16string_view text : {stage.workingText, upperQuery}) {
    if (RemovePrefix(text, u"8007")) {
      return text;
    }
  }
  return std::nullopt;
}

std::u16string SearchText(const Stage& stage) {
  std::u16string text(stage.workingText);
  // The "L" ended no number after all, but a word such as SSL.
  if (stage.removedL && stage.firstReading == Failed) {
    text += u'L';
  }
  return text;
}

}  // namespace

CodeStageResult RunCodeStage(std::u16string_view query) {
  const std::u16string upperQuery = AsciiUpper(query);
  Stage stage;
  BeginPass(stage, query);
  // Only here does the case typed matter: a lower-case "l" stays.
  RemoveNotation(stage);
  stage.workingText = stage.madeTexts.emplace_front(AsciiUpper(stage.workingText));

  while (true) {
    TakeReadings(stage);
    NormaliseWorkingText(stage);
    if (PrintRowsWithCode(stage.firstReading) || PrintRowsWithCode(stage.secondReading)) {
      return {.matched = true, .searchText = SearchText(stage)};
    }
    const auto wrapped = WrappedCode(stage, upperQuery);
    if (!wrapped || !BeginPass(stage, *wrapped)) {
      return {.matched = false, .searchText = SearchText(stage)};
    }
    RemoveNotation(stage);
  }
}
