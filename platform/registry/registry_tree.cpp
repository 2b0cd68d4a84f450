/*
 * Finds, adds and removes keys by name and splits key paths. Subkey lookups go through an index
 * from folded names to positions, which Lookup rebuilds when its size differs from the list's;
 * AddSubkey extends it and RemoveSubkey empties it. Values are searched one by one instead.
 */
#include "platform/registry/registry_tree.h"

#include <algorithm>

#include "platform/files/internal.h"
#include "platform/text/text.h"

namespace platform::registry {

namespace {

template <typename Items>
auto* FindNamed(Items& items, std::u16string_view wanted) {
  for (auto& item : items) {
    if (files::NamesEqual(item.name, wanted)) return &item;
  }
  // The unevaluated `items[0]` only supplies the pointer type, const or not, so an empty list is
  // fine.
  return static_cast<decltype(&items[0])>(nullptr);
}

// The case folding of files::NamesEqual, as a key.
std::u16string Folded(std::u16string_view name) {
  std::u16string folded(name);
  for (char16_t& c : folded) c = CharLowerChar(c);
  return folded;
}

}  // namespace

const Key* Key::Lookup(std::u16string_view wanted) const {
  if (subkeyIndex.size() != subkeys.size()) {
    subkeyIndex.clear();
    subkeyIndex.reserve(subkeys.size());
    for (std::size_t i = 0; i < subkeys.size(); ++i)
      subkeyIndex.emplace(Folded(subkeys[i].name), i);
  }
  const auto it = subkeyIndex.find(Folded(wanted));
  return it == subkeyIndex.end() ? nullptr : &subkeys[it->second];
}

Key* Key::FindSubkey(std::u16string_view wanted) { return const_cast<Key*>(Lookup(wanted)); }
const Key* Key::FindSubkey(std::u16string_view wanted) const { return Lookup(wanted); }

Key& Key::AddSubkey(std::u16string subkeyName) {
  // Asked before the list grows: an incomplete index is left for Lookup to rebuild, since one more
  // entry would not complete it.
  const bool indexed = subkeyIndex.size() == subkeys.size();
  std::u16string folded = Folded(subkeyName);
  subkeys.push_back(Key{std::move(subkeyName), {}, {}, {}});
  if (indexed) subkeyIndex.emplace(std::move(folded), subkeys.size() - 1);
  // The reference lasts until `subkeys` next changes, which may move its elements.
  return subkeys.back();
}

bool Key::RemoveSubkey(std::u16string_view wanted) {
  const Key* found = Lookup(wanted);
  if (found == nullptr) return false;
  subkeys.erase(subkeys.begin() + (found - subkeys.data()));
  subkeyIndex.clear();  // positions behind it moved; made again on the next lookup
  return true;
}
Value* Key::FindValue(std::u16string_view wanted) { return FindNamed(values, wanted); }
const Value* Key::FindValue(std::u16string_view wanted) const { return FindNamed(values, wanted); }

std::vector<std::u16string> SplitKeyPath(std::u16string_view path) {
  std::vector<std::u16string> parts;
  std::size_t i = 0;
  while (i <= path.size()) {
    // Without a further `\` the search gives npos, cut here to the path's size. `\A\\B` yields A
    // and B.
    const std::size_t end = std::min(path.find(u'\\', i), path.size());
    if (end > i) parts.emplace_back(path.substr(i, end - i));
    i = end + 1;
  }
  return parts;
}

}  // namespace platform::registry
