/*
 * Finds resources by type and name in an instance's list and gives out their bytes. The list is
 * parsed on first use, from registered bytes or else the module's exported ones, and kept in the
 * instance's record together with the outcome. An HRSRC is the address of an entry in that list,
 * and loaded data is a pointer into the file's bytes, so nothing is copied. Registering resources
 * again clears the list, which ends the use of handles given out before.
 */
#include "platform/modules/resources.h"

#include <algorithm>

#include "platform/files/internal.h"
#include "platform/modules/host.h"
#include "platform/modules/module_record.h"
#include "platform/modules/resource_lookup.h"

namespace platform::modules {
namespace {

// A resource's handle is its entry in the module's list.
const ResourceEntry* EntryOf(const HINSTANCE__& module, HRSRC resource) {
  const auto* entry = reinterpret_cast<const ResourceEntry*>(resource);
  const auto& all = module.resources;
  // A handle is valid only with the module whose list holds it; null or an entry of another module
  // gives nullptr.
  if (entry == nullptr || all.empty() || entry < all.data() || entry >= all.data() + all.size())
    return nullptr;
  return entry;
}

bool Matches(const NameOrOrdinal& id, LPCWSTR wanted) {
  // An ordinal is not a readable pointer, so this test must come before `wanted` is read as text.
  if (IS_INTRESOURCE(wanted)) {
    return id.isOrdinal &&
           id.ordinal == static_cast<WORD>(reinterpret_cast<std::uintptr_t>(wanted));
  }
  const std::u16string_view text(wanted);
  // The text `#123` asks for ordinal 123. A lone `#` is compared as a name.
  if (text.size() > 1 && text.front() == u'#') {
    unsigned value = 0;
    for (char16_t c : text.substr(1)) {
      // Testing the value before each digit keeps it at 655359 or less, so it cannot overflow.
      // `#70000` passes the loop and is refused by the range check after it.
      if (c < u'0' || c > u'9' || value > 0xFFFF) return false;
      value = value * 10 + (c - u'0');
    }
    return id.isOrdinal && value <= 0xFFFF && id.ordinal == value;
  }
  return !id.isOrdinal && platform::files::NamesEqual(id.text, text);
}

void ListResources(HINSTANCE__& module) {
  if (module.resourcesListed) return;
  // Set before parsing, so a failure is remembered too and later lookups report the same error
  // without reading the bytes again.
  module.resourcesListed = true;
  // Registration counts even with null bytes: the module then has no resources, instead of falling
  // back to its exported ones.
  if (!module.resourcesRegistered && module.library != nullptr) {
    if (const auto* exported =
            static_cast<const PmResources*>(OwnSymbol(module, PM_RESOURCES_SYMBOL))) {
      module.resourceBytes = exported->bytes;
      module.resourceSize = exported->size;
    }
  }
  if (module.resourceBytes == nullptr) {
    module.resourceError = ERROR_RESOURCE_DATA_NOT_FOUND;
    return;
  }
  module.resourceError =
      ReadResourceFile(module.resourceBytes, module.resourceSize, &module.resources);
}

}  // namespace

const ResourceEntry* FindResourceEntry(HMODULE module, LPCWSTR name, LPCWSTR type, DWORD* error) {
  HINSTANCE__* known = KnownInstance(module);
  if (known == nullptr) {
    *error = ERROR_INVALID_HANDLE;
    return nullptr;
  }
  if (name == nullptr || type == nullptr) {
    *error = ERROR_INVALID_PARAMETER;
    return nullptr;
  }
  ListResources(*known);
  if (known->resourceError != ERROR_SUCCESS) {
    *error = known->resourceError;
    return nullptr;
  }
  // Tells a missing name from a missing type in the error. The first match in file order wins,
  // whatever its language.
  bool typeFound = false;
  for (const ResourceEntry& entry : known->resources) {
    if (!Matches(entry.type, type)) continue;
    typeFound = true;
    if (Matches(entry.name, name)) {
      *error = ERROR_SUCCESS;
      return &entry;
    }
  }
  *error = typeFound ? ERROR_RESOURCE_NAME_NOT_FOUND : ERROR_RESOURCE_TYPE_NOT_FOUND;
  return nullptr;
}

}  // namespace platform::modules

using namespace platform::modules;

HRSRC FindResource(HMODULE module, LPCWSTR name, LPCWSTR type) {
  DWORD error = ERROR_SUCCESS;
  const ResourceEntry* entry = FindResourceEntry(module, name, type, &error);
  if (entry == nullptr) {
    SetLastError(error);
    return nullptr;
  }
  return reinterpret_cast<HRSRC>(const_cast<ResourceEntry*>(entry));
}

HGLOBAL LoadResource(HMODULE module, HRSRC resource) {
  const HINSTANCE__* known = KnownInstance(module);
  const ResourceEntry* entry = known != nullptr ? EntryOf(*known, resource) : nullptr;
  if (entry == nullptr) {
    SetLastError(known == nullptr ? ERROR_INVALID_HANDLE : ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  return reinterpret_cast<HGLOBAL>(const_cast<BYTE*>(entry->data));
}

// LoadResource already returns the address of the data, so there is nothing left to lock.
LPVOID LockResource(HGLOBAL data) { return data; }

DWORD SizeofResource(HMODULE module, HRSRC resource) {
  const HINSTANCE__* known = KnownInstance(module);
  const ResourceEntry* entry = known != nullptr ? EntryOf(*known, resource) : nullptr;
  if (entry == nullptr) {
    SetLastError(known == nullptr ? ERROR_INVALID_HANDLE : ERROR_INVALID_PARAMETER);
    return 0;
  }
  return entry->size;
}

// The bytes belong to the module or the host, so nothing is released; in Win32, FALSE is this
// function's success value.
BOOL FreeResource(HGLOBAL) { return FALSE; }

namespace platform::host {

void RegisterResources(HINSTANCE instance, const void* bytes, std::size_t size) {
  HINSTANCE__* known = KnownInstance(instance);
  if (known == nullptr) return;
  known->resourceBytes = static_cast<const BYTE*>(bytes);
  known->resourceSize = bytes != nullptr ? size : 0;
  known->resourcesRegistered = true;
  // Makes the next lookup parse the new bytes and replace any remembered error.
  known->resourcesListed = false;
  known->resources.clear();
}

}  // namespace platform::host
