// The keys of the [Settings] section in the order they are compared: the
// first name a key from the file is a prefix of takes it. The same table
// gives the order in which a dump lists them.
#pragma once

#include <span>
#include <string>

#include "model/wide_string.h"
#include "platform/base/types.h"

class KarvelData;

struct SettingsKey {
  const WCHAR* name;
  // Applies a value to the model; false (and no change) for a value the key
  // does not accept, such as an unknown enumeration word.
  bool (*read)(KarvelData& model, const WCHAR* value, int valueLength);
  // The stored value as a dump shows it: decimal integers, RRGGBB colours,
  // yes/no, enumeration words; an unset string is empty.
  WString (*show)(const KarvelData& model);
};

std::span<const SettingsKey> SettingsKeys();

// The first key of the table that `key` is a prefix of, or null.
const SettingsKey* FindSettingsKey(const WCHAR* key, int keyLength);

// The words of the enumerations, in comparison order; index = stored value.
std::span<const WCHAR* const> AnimationWords();
std::span<const WCHAR* const> AccelerationWords();
std::span<const WCHAR* const> TitlePosWords();
