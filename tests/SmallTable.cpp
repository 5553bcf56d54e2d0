// Stands in for the generated table, with entries of shapes that the real one lacks.

#include <array>

#include "catalogue/qelErrorDB.h"

constexpr auto Entries = std::to_array<CatalogueEntry>({
    u"0x0000000a:##:FIRST:##:The First—É.",
    u"no separator",
    u"0x00000001:##:",
    u"",
    u"0x00000002:##:NO_MESSAGE",
    u":##:NO_CODE:##: Padded ",
    u"0Xab0x:##:Mixed:##:One:##::##:Three",
    u"0x0x3:##::##:Nameless",
});

constinit const std::span<const CatalogueEntry> ErrorCatalogue = Entries;
