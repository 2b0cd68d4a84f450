#include "platform/registry/registry_tree.h"

#include <algorithm>

#include "platform/files/internal.h"

namespace platform::registry {

namespace {

template <typename Items>
auto* FindNamed(Items& items, std::u16string_view wanted) {
  for (auto& item : items) {
    if (files::NamesEqual(item.name, wanted)) return &item;
  }
  return static_cast<decltype(&items[0])>(nullptr);
}

}  // namespace

Key* Key::FindSubkey(std::u16string_view wanted) { return FindNamed(subkeys, wanted); }
const Key* Key::FindSubkey(std::u16string_view wanted) const { return FindNamed(subkeys, wanted); }
Value* Key::FindValue(std::u16string_view wanted) { return FindNamed(values, wanted); }
const Value* Key::FindValue(std::u16string_view wanted) const { return FindNamed(values, wanted); }

std::vector<std::u16string> SplitKeyPath(std::u16string_view path) {
  std::vector<std::u16string> parts;
  std::size_t i = 0;
  while (i <= path.size()) {
    const std::size_t end = std::min(path.find(u'\\', i), path.size());
    if (end > i) parts.emplace_back(path.substr(i, end - i));
    i = end + 1;
  }
  return parts;
}

}  // namespace platform::registry
