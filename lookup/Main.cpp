#include "lookup/Main.h"

#include <algorithm>
#include <span>
#include <string_view>

#include "catalogue/qelErrorDB.h"
#include "catalogue/qelStrings.h"
#include "lookup/CodeStage.h"
#include "platform/CommandLine.h"
#include "platform/Numbers.h"
#include "platform/Output.h"

CatalogueIndex Index;

namespace {

constexpr std::u16string_view NoHeaderSwitch = u"/noheader";

bool IsNoHeader(std::u16string_view argument) {
  return AsciiLower(argument) == NoHeaderSwitch;
}

bool BeginsWithNoHeader(std::u16string_view argument) {
  return IsNoHeader(argument.substr(0, NoHeaderSwitch.size()));
}

void PrintBanner() {
  WriteLine({u"Windows Zembrik Utility"});
  WriteLine({u"version 3.00 - April 2016"});
  WriteLine({u"Copyright (c) 2026 The Zembrik authors"});
  WriteLine({u"https://zembrik.example"});
  // The doubled "v" and the final blank stay: scripts may match this line as it is.
  WriteLine({u"There are currently ", FormatDecimal(Index.ValueList.size()),
             u" return codes registered based on the [MS-ERREF] v v20150630"
             u" Open Specifications Documentation. "});
  WriteLine();
  WriteLine({u"Usage: ZEMBRIK query [/noheader]"});
  WriteLine();
}

void PrintParameterError(std::span<const std::u16string> parameters) {
  std::u16string errorText;
  for (const std::u16string& parameter : parameters) {
    if (!IsNoHeader(parameter)) {
      errorText += parameter + u' ';
    }
  }
  while (errorText.ends_with(u' ')) {
    errorText.pop_back();
  }
  WriteLine({u"ERROR: unrecognized parameter \"", errorText, u"\""});
}

bool PrintRowsContaining(const auto& list, std::u16string_view part) {
  return PrintMatches(list, [part](std::u16string_view text) { return Contains(text, part); });
}

}  // namespace

void LoadErrorCatalogue() {
  Index.ValueList.reserve(ErrorCatalogue.size());
  Index.CodeList.reserve(ErrorCatalogue.size());
  Index.SymbolList.reserve(ErrorCatalogue.size());
  Index.MessageList.reserve(ErrorCatalogue.size());
  Index.LowerMessageList.reserve(ErrorCatalogue.size());

  TextList parts;
  for (std::size_t entry = 0; entry < ErrorCatalogue.size(); ++entry) {
    parts.clear();
    SplitToList(ErrorCatalogue[entry], EntrySeparator, parts);
    if (parts.size() < 2) {
      continue;
    }
    std::u16string_view code = parts[0];
    RemovePrefix(code, u"0x");
    Index.CodeList.push_back(AsciiUpper(code));
    Index.SymbolList.push_back(parts[1]);
    parts.erase(parts.begin(), parts.begin() + 2);
    // A message in one part, as all the built-in ones are, needs no copy.
    Index.MessageList.push_back(parts.size() == 1
                                    ? parts[0]
                                    : Index.JoinedMessages.emplace_front(JoinList(parts, u" ", 0)));
    Index.LowerMessageList.push_back(AsciiLower(Index.MessageList.back()));
    Index.ValueList.push_back(entry);
  }
}

void PrintEntry(std::size_t row) {
  WriteLine({u"0x", Index.CodeList[row], u"    ", Index.SymbolList[row]});
  WriteLine({Index.MessageList[row]});
  WriteLine();
}

void LookupQuery() {
  if (Arguments.empty()) {
    WriteLine({u"ERROR: no query specified"});
    return;
  }
  const std::u16string_view query = Arguments.front();
  WriteLine({u"Query: ", query});
  WriteLine();

  const auto [codeMatched, searchText] = RunCodeStage(query);
  const bool matched = codeMatched || PrintRowsContaining(Index.SymbolList, searchText) ||
                       PrintRowsContaining(Index.LowerMessageList, AsciiLower(searchText));
  if (!matched) {
    WriteLine({u"No matches found"});
  }
}

void RunCommandLine() {
  // The first argument is the query, even if it looks like the switch.
  const auto parameters = std::span(Arguments).subspan(Arguments.empty() ? 0 : 1);
  const bool noHeader = std::ranges::any_of(parameters, BeginsWithNoHeader);

  Index = {};
  LoadErrorCatalogue();
  if (!noHeader) {
    PrintBanner();
  }
  if (parameters.empty() || (parameters.size() == 1 && IsNoHeader(parameters.front()))) {
    LookupQuery();
  } else {
    PrintParameterError(parameters);
  }
  Index = {};
}
