// The registry in memory: a tree of keys under the predefined roots. Plain
// values, so that a change can be undone by keeping a copy of the tree.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/base/types.h"

namespace platform::registry {

struct Value {
  std::u16string name;  // empty: the key's default value
  DWORD type = 0;
  std::vector<BYTE> data;
  friend bool operator==(const Value&, const Value&) = default;
};

struct Key {
  std::u16string name;
  std::vector<Key> subkeys;   // in creation order; grown through AddSubkey
  std::vector<Value> values;  // in creation order

  // By name, case-insensitively, in constant time: a key may have hundreds
  // of thousands of siblings, and loading finds each one's parent by name.
  Key* FindSubkey(std::u16string_view wanted);
  const Key* FindSubkey(std::u16string_view wanted) const;
  // Appends a subkey; the caller has made sure none of that name exists.
  Key& AddSubkey(std::u16string subkeyName);
  // False when there is none of that name.
  bool RemoveSubkey(std::u16string_view wanted);
  Value* FindValue(std::u16string_view wanted);
  const Value* FindValue(std::u16string_view wanted) const;
  friend bool operator==(const Key& a, const Key& b) {
    return a.name == b.name && a.subkeys == b.subkeys && a.values == b.values;
  }

  // Folded name -> position in `subkeys`; made again whenever it does not
  // cover every subkey, so a list grown by other means is still found.
  mutable std::unordered_map<std::u16string, std::size_t> subkeyIndex;

 private:
  const Key* Lookup(std::u16string_view wanted) const;
};

// The four roots in the order of their handle values (0x80000000 + index).
inline constexpr std::array<const char16_t*, 4> kRootNames = {
    u"HKEY_CLASSES_ROOT", u"HKEY_CURRENT_USER", u"HKEY_LOCAL_MACHINE", u"HKEY_USERS"};

struct Tree {
  std::array<Key, 4> roots;
  friend bool operator==(const Tree&, const Tree&) = default;
};

// Splits a key path at `\`, dropping empty components.
std::vector<std::u16string> SplitKeyPath(std::u16string_view path);

}  // namespace platform::registry
