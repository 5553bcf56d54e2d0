#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/Text.h"

/// The five lookup lists. Row i of each describes the same entry.
struct CatalogueIndex {
  std::vector<std::size_t> ValueList;            ///< The entry's place in the table.
  std::vector<std::u16string> CodeList;          ///< Its code in upper case, without "0x".
  TextList SymbolList;                           ///< Its symbolic name, possibly empty.
  std::vector<std::u16string> MessageList;       ///< Its message.
  std::vector<std::u16string> LowerMessageList;  ///< Its message in ASCII lower case.
};

/// Filled once per run, and only read from then on.
extern CatalogueIndex Index;

/// Appends a row to the empty `Index` for each entry of `ErrorCatalogue` with two parts or more.
void LoadErrorCatalogue();
