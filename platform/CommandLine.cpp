#include "platform/CommandLine.h"

std::vector<std::u16string> Arguments;

std::vector<std::u16string> SplitCommandLine(std::u16string_view commandLine) {
  std::vector<std::u16string> items(1);
  bool quoted = false;
  for (const char16_t unit : commandLine) {
    if (unit == u'"') {
      quoted = !quoted;
    } else if (quoted || unit > u' ') {
      items.back() += unit;
    } else {
      items.emplace_back();
    }
  }
  std::erase(items, u"");
  if (!items.empty()) {
    items.erase(items.begin());
  }
  return items;
}
