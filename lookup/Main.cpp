#include "lookup/Main.h"

#include <string_view>

#include "catalogue/qelErrorDB.h"
#include "catalogue/qelStrings.h"

CatalogueIndex Index;

void LoadErrorCatalogue() {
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
    Index.MessageList.push_back(JoinList(parts, u" ", 0));
    Index.LowerMessageList.push_back(AsciiLower(Index.MessageList.back()));
    Index.ValueList.push_back(entry);
  }
}
