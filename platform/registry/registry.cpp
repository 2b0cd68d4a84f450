// The registry calls, over the tree in memory and its file in the device root.

#include "platform/registry/registry.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/files/host.h"
#include "platform/files/internal.h"
#include "platform/registry/host.h"
#include "platform/registry/registry_file.h"
#include "platform/registry/registry_tree.h"
#include "platform/text/text.h"

namespace platform::registry {

namespace {

// An open key remembers its path rather than a pointer into the tree, so
// that undoing a change or reloading the file never leaves it dangling; a
// key deleted meanwhile is noticed as such.
struct OpenKey {
  std::size_t root = 0;
  std::vector<std::u16string> path;
};

struct State {
  Tree tree;
  std::map<HKEY, OpenKey> handles;
  // Device root generation the tree was loaded for; 0 = memory only (no
  // device root was ever set, as in tests that need no files).
  unsigned loadedFor = 0;
  // The file had lines that could not be read: keep a copy of it before
  // the first save overwrites them.
  bool keepDamagedCopy = false;
};

State& Registry() {
  static State state;
  return state;
}

std::filesystem::path RegistryFile() { return host::DeviceRoot() / host::kRegistryFileName; }

// Copies the file the device could not read completely to the first free
// name of Registry.txt.damaged, Registry.txt.damaged.1, ...: an earlier copy
// may hold an earlier edit and is never overwritten. Empty on failure.
std::filesystem::path KeepDamagedCopy() {
  const std::filesystem::path base = RegistryFile().string() + ".damaged";
  for (int n = 0; n < 1000; ++n) {
    std::filesystem::path copy = base;
    if (n > 0) {
      copy += ".";
      copy += std::to_string(n);
    }
    std::error_code ec;
    if (std::filesystem::exists(copy, ec) || ec) continue;
    if (std::filesystem::copy_file(RegistryFile(), copy, std::filesystem::copy_options::none, ec))
      return copy;
    if (ec != std::errc::file_exists) return {};
  }
  return {};
}

// Keeps the original now, before anything can replace it, and says where.
void KeepOriginalOf(State& s, std::string* error) {
  const std::filesystem::path copy = KeepDamagedCopy();
  s.keepDamagedCopy = copy.empty();  // try again before the first save
  if (error == nullptr) return;
  if (copy.empty()) {
    *error += "the original could not be copied; it is not replaced until it can be\n";
  } else {
    *error += "the original is kept as " + copy.string() + "\n";
  }
}

bool LoadFromDevice(std::string* error) {
  State& s = Registry();
  s.tree = Tree{};
  s.keepDamagedCopy = false;
  s.loadedFor = host::DeviceRootGeneration();
  std::ifstream in(RegistryFile(), std::ios::binary);
  if (!in) {
    std::error_code ec;
    const bool missing = !std::filesystem::exists(RegistryFile(), ec);
    if (missing) return true;
    // Never let a save replace a file we could not read.
    if (error) *error = RegistryFile().string() + ": cannot be read\n";
    KeepOriginalOf(s, error);
    return false;
  }
  std::stringstream contents;
  contents << in.rdbuf();
  std::string problems;
  s.tree = ReadRegistryText(contents.str(), &problems);
  if (problems.empty()) return true;
  if (error) {
    // One line a problem, each naming the file, as compilers do.
    std::istringstream lines(problems);
    for (std::string line; std::getline(lines, line);)
      *error += RegistryFile().string() + ": " + line + "\n";
  }
  KeepOriginalOf(s, error);
  return false;
}

// The device loads its registry here: a person who edited the file by hand
// learns on standard error what was not taken and where the original is.
void EnsureLoaded() {
  const unsigned generation = host::DeviceRootGeneration();
  if (generation == 0 || Registry().loadedFor == generation) return;
  std::string error;
  if (!LoadFromDevice(&error)) std::fprintf(stderr, "%s", error.c_str());
}

bool Save() {
  State& s = Registry();
  if (s.loadedFor == 0) return true;
  if (s.keepDamagedCopy) {
    if (KeepDamagedCopy().empty()) return false;
    s.keepDamagedCopy = false;
  }
  return SaveFileAtomically(RegistryFile(), WriteRegistryText(s.tree));
}

LONG Result(LONG code) {
  if (code != static_cast<LONG>(ERROR_SUCCESS)) SetLastError(static_cast<DWORD>(code));
  return code;
}

// Resolves a handle to its key path (root index and components).
bool PathOf(HKEY key, OpenKey* out) {
  const auto value = reinterpret_cast<std::uintptr_t>(key);
  if (value >= 0x80000000u && value < 0x80000000u + kRootNames.size()) {
    out->root = value - 0x80000000u;
    out->path.clear();
    return true;
  }
  auto it = Registry().handles.find(key);
  if (it == Registry().handles.end()) return false;
  *out = it->second;
  return true;
}

Key* Walk(const OpenKey& where) {
  Key* key = &Registry().tree.roots[where.root];
  for (const std::u16string& part : where.path) {
    key = key->FindSubkey(part);
    if (!key) return nullptr;
  }
  return key;
}

// The key behind a handle, or the error to answer with.
LONG KeyOf(HKEY handle, Key** key, OpenKey* where = nullptr) {
  EnsureLoaded();
  OpenKey local;
  OpenKey& path = where ? *where : local;
  if (!PathOf(handle, &path)) return static_cast<LONG>(ERROR_INVALID_HANDLE);
  *key = Walk(path);
  return *key ? static_cast<LONG>(ERROR_SUCCESS) : static_cast<LONG>(ERROR_KEY_DELETED);
}

// Applies `change` to the tree and saves; when saving fails the tree goes
// back to what it was, so memory never claims what the file does not hold.
template <typename Change>
LONG Commit(Change change) {
  Tree before = Registry().tree;
  const LONG result = change();
  if (result != static_cast<LONG>(ERROR_SUCCESS)) return result;
  if (!Save()) {
    Registry().tree = std::move(before);
    return static_cast<LONG>(ERROR_WRITE_FAULT);
  }
  return result;
}

HKEY NewKeyHandle(OpenKey where) {
  const HKEY handle = reinterpret_cast<HKEY>(files::NewHandleValue());
  Registry().handles.emplace(handle, std::move(where));
  return handle;
}

std::u16string_view NameOrEmpty(LPCWSTR name) { return name ? std::u16string_view(name) : u""; }

// Copies a value's bytes to a caller's buffer by the query rules.
LONG CopyData(const Value& value, LPDWORD type, LPBYTE data, LPDWORD dataSize) {
  if (type) *type = value.type;
  const auto size = static_cast<DWORD>(value.data.size());
  if (!dataSize)
    return data ? static_cast<LONG>(ERROR_INVALID_PARAMETER) : static_cast<LONG>(ERROR_SUCCESS);
  if (!data) {
    *dataSize = size;
    return ERROR_SUCCESS;
  }
  if (*dataSize < size) {
    *dataSize = size;
    return static_cast<LONG>(ERROR_MORE_DATA);
  }
  if (size) std::memcpy(data, value.data.data(), size);
  *dataSize = size;
  return ERROR_SUCCESS;
}

// Copies a name into a caller's buffer of `*size` characters.
LONG CopyName(const std::u16string& name, LPWSTR out, LPDWORD size) {
  if (!out || !size) return static_cast<LONG>(ERROR_INVALID_PARAMETER);
  if (*size <= name.size()) return static_cast<LONG>(ERROR_MORE_DATA);
  std::copy(name.begin(), name.end(), out);
  out[name.size()] = 0;
  *size = static_cast<DWORD>(name.size());
  return ERROR_SUCCESS;
}

}  // namespace
}  // namespace platform::registry

using namespace platform::registry;

LONG RegOpenKeyEx(HKEY key, LPCWSTR subKey, DWORD, REGSAM, PHKEY result) {
  if (!result) return Result(static_cast<LONG>(ERROR_INVALID_PARAMETER));
  *result = nullptr;
  Key* parent = nullptr;
  OpenKey where;
  if (const LONG error = KeyOf(key, &parent, &where)) return Result(error);
  Key* found = parent;
  for (const std::u16string& part : SplitKeyPath(NameOrEmpty(subKey))) {
    found = found->FindSubkey(part);
    if (!found) return Result(static_cast<LONG>(ERROR_FILE_NOT_FOUND));
    where.path.push_back(found->name);
  }
  *result = NewKeyHandle(std::move(where));
  return ERROR_SUCCESS;
}

LONG RegCreateKeyEx(HKEY key, LPCWSTR subKey, DWORD, LPWSTR, DWORD, REGSAM, LPSECURITY_ATTRIBUTES,
                    PHKEY result, LPDWORD disposition) {
  if (!result) return Result(static_cast<LONG>(ERROR_INVALID_PARAMETER));
  *result = nullptr;
  Key* parent = nullptr;
  OpenKey where;
  if (const LONG error = KeyOf(key, &parent, &where)) return Result(error);
  const std::vector<std::u16string> parts = SplitKeyPath(NameOrEmpty(subKey));
  const Key* existing = parent;
  for (const std::u16string& part : parts) {
    existing = existing ? existing->FindSubkey(part) : nullptr;
  }
  const bool created = existing == nullptr;
  if (created) {
    const LONG error = Commit([&]() -> LONG {
      Key* current = Walk(where);
      for (const std::u16string& part : parts) {
        Key* child = current->FindSubkey(part);
        if (!child) child = &current->AddSubkey(part);
        current = child;
      }
      return ERROR_SUCCESS;
    });
    if (error) return Result(error);
  }
  // The handle names the keys as stored, whatever case the caller used.
  Key* current = Walk(where);
  for (const std::u16string& part : parts) {
    current = current->FindSubkey(part);
    where.path.push_back(current->name);
  }
  if (disposition) *disposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
  *result = NewKeyHandle(std::move(where));
  return ERROR_SUCCESS;
}

LONG RegCloseKey(HKEY key) {
  OpenKey where;
  if (!PathOf(key, &where)) return Result(static_cast<LONG>(ERROR_INVALID_HANDLE));
  Registry().handles.erase(key);
  return ERROR_SUCCESS;
}

LONG RegQueryValueEx(HKEY key, LPCWSTR valueName, LPDWORD, LPDWORD type, LPBYTE data,
                     LPDWORD dataSize) {
  Key* k = nullptr;
  if (const LONG error = KeyOf(key, &k)) return Result(error);
  const Value* value = k->FindValue(NameOrEmpty(valueName));
  if (!value) return Result(static_cast<LONG>(ERROR_FILE_NOT_FOUND));
  return Result(CopyData(*value, type, data, dataSize));
}

LONG RegSetValueEx(HKEY key, LPCWSTR valueName, DWORD, DWORD type, const BYTE* data,
                   DWORD dataSize) {
  Key* k = nullptr;
  OpenKey where;
  if (const LONG error = KeyOf(key, &k, &where)) return Result(error);
  if ((dataSize && !data) || (type == REG_DWORD && dataSize != 4)) {
    return Result(static_cast<LONG>(ERROR_INVALID_PARAMETER));
  }
  const std::u16string name(NameOrEmpty(valueName));
  return Result(Commit([&]() -> LONG {
    Key* target = Walk(where);
    Value* value = target->FindValue(name);
    if (!value) {
      target->values.push_back(Value{name, 0, {}});
      value = &target->values.back();
    }
    value->type = type;
    value->data.assign(data, data + dataSize);
    return ERROR_SUCCESS;
  }));
}

LONG RegDeleteValue(HKEY key, LPCWSTR valueName) {
  Key* k = nullptr;
  OpenKey where;
  if (const LONG error = KeyOf(key, &k, &where)) return Result(error);
  const std::u16string name(NameOrEmpty(valueName));
  if (!k->FindValue(name)) return Result(static_cast<LONG>(ERROR_FILE_NOT_FOUND));
  return Result(Commit([&]() -> LONG {
    auto& values = Walk(where)->values;
    values.erase(std::find_if(values.begin(), values.end(), [&](const Value& v) {
      return platform::files::NamesEqual(v.name, name);
    }));
    return ERROR_SUCCESS;
  }));
}

LONG RegDeleteKey(HKEY key, LPCWSTR subKey) {
  Key* parent = nullptr;
  OpenKey where;
  if (const LONG error = KeyOf(key, &parent, &where)) return Result(error);
  std::vector<std::u16string> parts = SplitKeyPath(NameOrEmpty(subKey));
  if (parts.empty()) return Result(static_cast<LONG>(ERROR_INVALID_PARAMETER));
  const std::u16string last = parts.back();
  parts.pop_back();
  for (const std::u16string& part : parts) where.path.push_back(part);
  Key* holder = Walk(where);
  if (!holder || !holder->FindSubkey(last)) return Result(static_cast<LONG>(ERROR_FILE_NOT_FOUND));
  return Result(Commit([&]() -> LONG {
    Walk(where)->RemoveSubkey(last);
    return ERROR_SUCCESS;
  }));
}

LONG RegEnumKeyEx(HKEY key, DWORD index, LPWSTR name, LPDWORD nameSize, LPDWORD, LPWSTR keyClass,
                  LPDWORD keyClassSize, PFILETIME lastWriteTime) {
  Key* k = nullptr;
  if (const LONG error = KeyOf(key, &k)) return Result(error);
  if (index >= k->subkeys.size()) return Result(static_cast<LONG>(ERROR_NO_MORE_ITEMS));
  if (const LONG error = CopyName(k->subkeys[index].name, name, nameSize)) return Result(error);
  if (keyClass && keyClassSize && *keyClassSize > 0) keyClass[0] = 0;
  if (keyClassSize) *keyClassSize = 0;
  if (lastWriteTime) *lastWriteTime = FILETIME{};
  return ERROR_SUCCESS;
}

LONG RegEnumValue(HKEY key, DWORD index, LPWSTR valueName, LPDWORD valueNameSize, LPDWORD,
                  LPDWORD type, LPBYTE data, LPDWORD dataSize) {
  Key* k = nullptr;
  if (const LONG error = KeyOf(key, &k)) return Result(error);
  if (index >= k->values.size()) return Result(static_cast<LONG>(ERROR_NO_MORE_ITEMS));
  const Value& value = k->values[index];
  if (const LONG error = CopyName(value.name, valueName, valueNameSize)) return Result(error);
  return Result(CopyData(value, type, data, dataSize));
}

namespace platform::host {

bool LoadRegistry(std::string* error) {
  if (error) error->clear();
  return registry::LoadFromDevice(error);
}

bool SaveRegistry() {
  registry::EnsureLoaded();
  if (registry::Registry().loadedFor == 0) return false;
  return registry::Save();
}

void ResetRegistry() {
  registry::EnsureLoaded();
  registry::Registry().tree = registry::Tree{};
  registry::Registry().keepDamagedCopy = false;
  if (registry::Registry().loadedFor != 0) registry::Save();
}

}  // namespace platform::host
