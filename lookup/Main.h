#pragma once

#include <cstddef>
#include <forward_list>
#include <string>
#include <vector>

#include "platform/Text.h"

/// The five lookup lists. Row i of each describes the same entry.
struct CatalogueIndex {
  std::vector<std::size_t> ValueList;            ///< The entry's place in the table.
  std::vector<std::u16string> CodeList;          ///< Its code in upper case, without "0x".
  TextList SymbolList;                           ///< Its symbolic name, possibly empty.
  TextList MessageList;                          ///< Its message.
  std::vector<std::u16string> LowerMessageList;  ///< Its message in ASCII lower case.

  /// Owns those texts of `MessageList` that are not views of the table.
  std::forward_list<std::u16string> JoinedMessages;
};

/// Filled once per run, and only read from then on.
extern CatalogueIndex Index;

/// Appends a row to the empty `Index` for each entry of `ErrorCatalogue` with two parts or more.
void LoadErrorCatalogue();

/// Prints a row of `Index` as three lines: code and name, message, and an empty one.
void PrintEntry(std::size_t row);

/// Prints each entry whose text in `list`, one of the lookup lists, satisfies `matches`, and tells
/// whether there was any.
bool PrintMatches(const auto& list, const auto& matches) {
  bool matched = false;
  for (std::size_t row = 0, rows = list.size(); row < rows; ++row) {
    if (matches(list[row])) {
      matched = true;
      PrintEntry(row);
    }
  }
  return matched;
}

/// Answers the first argument by code, else by a part of a name, else by a part of a message.
void LookupQuery();

/// The whole run: loads the catalogue, prints the banner, checks the arguments and answers them.
void RunCommandLine();
