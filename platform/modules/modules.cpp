// Loading modules with the host's dynamic loader, and their string tables.

#include "platform/modules/modules.h"

#include <dlfcn.h>
#include <link.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/host.h"
#include "platform/files/internal.h"
#include "platform/modules/exports.h"
#include "platform/modules/host.h"
#include "platform/modules/module_record.h"
#include "platform/modules/resource_lookup.h"
#include "platform/modules/resources.h"
#include "platform/text/utf8.h"

namespace {

// The path reported until SetMainProgramPath replaces it. `library` stays null, so OwnSymbol finds
// nothing in the main program.
HINSTANCE__ MainProgram() {
  HINSTANCE__ main;
  main.devicePath = u"\\Windows\\shell32.exe";
  return main;
}

// An instance handle is the address of one of these records. The vectors hold pointers, so growing
// or erasing moves no record and the other handles stay valid.
struct Modules {
  HINSTANCE__ main = MainProgram();
  std::vector<std::unique_ptr<HINSTANCE__>> loaded;
  std::vector<std::unique_ptr<HINSTANCE__>> standIns;
};

// Built on the first call, so code running during static initialization can already load modules
// or register tables.
Modules& All() {
  static Modules modules;
  return modules;
}

// Compares addresses without reading through `module`, so a handle that is stale or was never
// valid can be tested.
bool IsLoaded(HMODULE module) {
  return std::any_of(All().loaded.begin(), All().loaded.end(),
                     [&](const auto& m) { return m.get() == module; });
}

// Null yields the main program, so a null result can only mean an unknown handle.
HINSTANCE__* Known(HMODULE module) {
  if (!module) return &All().main;
  if (module == &All().main || IsLoaded(module)) return module;
  for (const auto& m : All().standIns) {
    if (m.get() == module) return module;
  }
  return nullptr;
}

}  // namespace

// dlsym also searches the libraries a module depends on; only a symbol that
// lives in the module's own file counts as its export.
void* platform::modules::OwnSymbol(const HINSTANCE__& module, const char* name) {
  if (!module.library) return nullptr;
  void* symbol = ::dlsym(module.library, name);
  if (!symbol) return nullptr;
  link_map* map = nullptr;
  Dl_info info{};
  // dladdr names the file that holds the symbol, the link map the file behind this handle. Both
  // strings come from the dynamic loader, so plain comparison is enough. A step that fails counts
  // as no symbol.
  if (::dlinfo(module.library, RTLD_DI_LINKMAP, &map) != 0 || !map ||
      ::dladdr(symbol, &info) == 0 || !info.dli_fname ||
      std::strcmp(info.dli_fname, map->l_name) != 0) {
    return nullptr;
  }
  return symbol;
}

HINSTANCE__* platform::modules::KnownInstance(HMODULE module) { return Known(module); }

namespace {

using platform::modules::OwnSymbol;

using DllMainFunction = BOOL (*)(HINSTANCE, DWORD, LPVOID);

// A module without a DllMain attaches successfully. LoadLibrary acts on the result; FreeLibrary
// ignores it, so a module cannot refuse to be detached.
BOOL CallDllMain(HINSTANCE__& module, DWORD reason) {
  void* entry = OwnSymbol(module, "DllMain");
  if (!entry) return TRUE;
  return reinterpret_cast<DllMainFunction>(entry)(&module, reason, nullptr);
}

// A registered table hides the module's own entirely: an id missing from it is not looked up
// there. The first entry with the id and a non-null text wins.
const PmString* FindString(const HINSTANCE__& module, UINT id) {
  const PmString* strings = module.strings;
  std::size_t count = module.stringCount;
  if (!strings) {
    const auto* table =
        static_cast<const PmStringTable*>(OwnSymbol(module, PM_STRING_TABLE_SYMBOL));
    if (!table) return nullptr;
    strings = table->strings;
    count = table->count;
  }
  for (std::size_t i = 0; i < count; ++i) {
    if (strings[i].id == id && strings[i].text) return &strings[i];
  }
  return nullptr;
}

// A string of the module's STRINGTABLE: block (id / 16) + 1 holds sixteen
// counted texts. The view is the text inside the block itself: what follows
// it is the next text's count, not a terminator.
std::optional<std::u16string_view> FindResourceString(HINSTANCE__& module, UINT id) {
  // Without this limit id 0x100000 would give block 0x10001, which MAKEINTRESOURCE cuts to 1, and
  // the text of string 0 would come back.
  if (id > 0xFFFF) return std::nullopt;
  DWORD error = 0;
  const auto* block = platform::modules::FindResourceEntry(&module, MAKEINTRESOURCE((id >> 4) + 1),
                                                           RT_STRING, &error);
  if (block == nullptr) return std::nullopt;
  platform::ByteReader r(block->data, block->size);
  // Each text is a count word followed by that many 2-byte units; an unused id takes just its zero
  // count. Id 100 is in block 7 (100 / 16 + 1) at place 4, so four texts are skipped.
  for (UINT i = 0; i < (id & 15); ++i) r.Skip(std::size_t{r.Word()} * 2);
  const WORD length = r.Word();
  // A zero count means there is no such string. The length is compared with the bytes left because
  // the view made below is read without further checks.
  if (!r.Ok() || length == 0 || std::size_t{length} * 2 > r.Left()) return std::nullopt;
  // Resource data is aligned to 4 bytes in the file, and the file's bytes
  // are aligned in memory (EmbedResources.cmake), so the texts are WCHARs.
  return std::u16string_view(reinterpret_cast<const char16_t*>(r.Here()), length);
}

std::u16string_view FileNamePart(std::u16string_view path) {
  const std::size_t cut = path.find_last_of(u"\\/");
  return cut == std::u16string_view::npos ? path : path.substr(cut + 1);
}

}  // namespace

// Resolves the device path to a host file, reuses the record when that file is already loaded, and
// otherwise opens and attaches it. Each success needs one FreeLibrary to balance it.
HINSTANCE LoadLibrary(LPCWSTR fileName) {
  if (!fileName || !*fileName) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  std::u16string path(fileName);
  if (path.find_first_of(u"\\/") == std::u16string::npos) path = u"\\Windows\\" + path;
  const platform::files::ResolvedPath resolved = platform::files::Resolve(path);
  struct stat st {};
  if (resolved.error || !resolved.exists || ::stat(resolved.host.c_str(), &st) != 0 ||
      !S_ISREG(st.st_mode)) {
    SetLastError(ERROR_MOD_NOT_FOUND);
    return nullptr;
  }
  // A module is identified by its host file's device and inode, so two spellings of a path, or two
  // links to one file, share a record and DllMain does not run again.
  for (const auto& module : All().loaded) {
    if (module->device == st.st_dev && module->inode == st.st_ino) {
      ++module->references;
      return module.get();
    }
  }
  // RTLD_NOW makes an unresolved function fail the load here instead of at its first call.
  // RTLD_LOCAL keeps the exports out of other modules' symbol resolution, since many modules
  // define the same names, such as `pm_string_table`.
  void* library = ::dlopen(resolved.host.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    SetLastError(ERROR_BAD_EXE_FORMAT);
    return nullptr;
  }
  auto module = std::make_unique<HINSTANCE__>();
  module->library = library;
  module->devicePath = platform::host::DevicePath(resolved.host).value_or(path);
  module->device = st.st_dev;
  module->inode = st.st_ino;
  module->references = 1;
  // Taken before the move below empties `module`; the record itself does not move.
  HINSTANCE__* instance = module.get();
  // Listed before attaching, so that its DllMain can already ask for its
  // own file name or strings.
  All().loaded.push_back(std::move(module));
  if (!CallDllMain(*instance, DLL_PROCESS_ATTACH)) {
    auto& loaded = All().loaded;
    // DllMain may have loaded modules of its own, so this record need not be the last and is found
    // by address. A refused load gets no DLL_PROCESS_DETACH call.
    loaded.erase(std::find_if(loaded.begin(), loaded.end(),
                              [&](const auto& m) { return m.get() == instance; }));
    ::dlclose(library);
    SetLastError(ERROR_DLL_INIT_FAILED);
    return nullptr;
  }
  return instance;
}

BOOL FreeLibrary(HMODULE module) {
  // Known takes null for the main program, so null needs a test of its own to be refused.
  if (!module || !Known(module)) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  if (!module->library) return TRUE;  // the main program and stand-ins stay
  if (--module->references > 0) return TRUE;
  // The module is still listed and open while it detaches, so its DllMain can ask for its file
  // name or strings.
  CallDllMain(*module, DLL_PROCESS_DETACH);
  // Erasing destroys the record, so the library handle is copied out first and `module` must not
  // be read afterwards.
  void* library = module->library;
  auto& loaded = All().loaded;
  loaded.erase(
      std::find_if(loaded.begin(), loaded.end(), [&](const auto& m) { return m.get() == module; }));
  ::dlclose(library);
  return TRUE;
}

FARPROC GetProcAddress(HMODULE module, LPCWSTR procName) {
  if (!module || !IsLoaded(module) || !procName) {
    SetLastError(module && !Known(module) ? ERROR_INVALID_HANDLE : ERROR_PROC_NOT_FOUND);
    return nullptr;
  }
  // Ordinal 240 is looked up as `pm_ordinal_240`, a variable holding the function's address, hence
  // the extra read through `slot`. A name leads to the function itself.
  if (IS_INTRESOURCE(procName)) {
    const auto ordinal = static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(procName));
    const std::string symbol = PM_ORDINAL_SYMBOL_PREFIX + std::to_string(ordinal);
    if (const auto* slot = static_cast<const FARPROC*>(OwnSymbol(*module, symbol.c_str()))) {
      if (*slot) return *slot;
    }
  } else if (void* symbol = OwnSymbol(*module, platform::text::ToUtf8(procName).c_str())) {
    return reinterpret_cast<FARPROC>(symbol);
  }
  SetLastError(ERROR_PROC_NOT_FOUND);
  return nullptr;
}

DWORD GetModuleFileName(HMODULE module, LPWSTR fileName, DWORD size) {
  const HINSTANCE__* known = Known(module);
  if (!known) {
    SetLastError(ERROR_INVALID_HANDLE);
    return 0;
  }
  if (!fileName || size == 0) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  // One place is kept for the terminator: with size 5, at most 4 characters are copied and the 0
  // goes to index 4 or before.
  const std::size_t length = std::min<std::size_t>(known->devicePath.size(), size - 1);
  std::copy_n(known->devicePath.data(), length, fileName);
  fileName[length] = 0;
  // Set on success too: a result of size - 1 can be a path that was cut or one that just fitted,
  // and the last error tells them apart.
  SetLastError(length < known->devicePath.size() ? ERROR_INSUFFICIENT_BUFFER : ERROR_SUCCESS);
  return static_cast<DWORD>(length);
}

HMODULE GetModuleHandle(LPCWSTR moduleName) {
  if (!moduleName) return &All().main;
  const std::u16string_view wanted(moduleName);
  // A name without a separator is compared with file names alone; one with a separator must match
  // the whole device path.
  const bool byFileName = wanted.find_first_of(u"\\/") == std::u16string_view::npos;
  auto matches = [&](const HINSTANCE__& m) {
    const std::u16string_view mine = byFileName ? FileNamePart(m.devicePath) : m.devicePath;
    return platform::files::NamesEqual(mine, wanted);
  };
  for (const auto& m : All().loaded) {
    if (matches(*m)) return m.get();
  }
  for (const auto& m : All().standIns) {
    if (matches(*m)) return m.get();
  }
  if (matches(All().main)) return &All().main;
  SetLastError(ERROR_MOD_NOT_FOUND);
  return nullptr;
}

int LoadString(HINSTANCE instance, UINT id, LPWSTR buffer, int bufferMax) {
  HINSTANCE__* known = Known(instance);
  if (!known || !buffer || bufferMax < 0) {
    SetLastError(known ? ERROR_INVALID_PARAMETER : ERROR_INVALID_HANDLE);
    return 0;
  }
  std::optional<std::u16string_view> found;
  if (const PmString* entry = FindString(*known, id)) {
    found = std::u16string_view(entry->text);
  } else if (!known->strings && !OwnSymbol(*known, PM_STRING_TABLE_SYMBOL)) {
    found = FindResourceString(*known, id);
  }
  if (!found) {
    // Leaves an empty text for callers that ignore the result. With bufferMax 0 the caller's
    // pointer stays unchanged.
    if (bufferMax > 0) buffer[0] = 0;
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return 0;
  }
  const std::u16string_view text = *found;
  // Here `buffer` is really the address of the caller's pointer variable, so the text's address is
  // stored there as bytes.
  if (bufferMax == 0) {
    const LPCWSTR start = text.data();
    std::memcpy(buffer, &start, sizeof start);
    return static_cast<int>(text.size());
  }
  // bufferMax is at least 1 here, so the subtraction cannot go negative: 1 writes just the
  // terminator, 10 copies up to 9 characters.
  const std::size_t length =
      std::min<std::size_t>(text.size(), static_cast<std::size_t>(bufferMax - 1));
  std::copy_n(text.data(), length, buffer);
  buffer[length] = 0;
  return static_cast<int>(length);
}

namespace platform::host {

void SetMainProgramPath(std::u16string_view devicePath) { All().main.devicePath = devicePath; }

HINSTANCE MakeFakeInstance(std::u16string_view devicePath) {
  for (const auto& m : All().standIns) {
    if (files::NamesEqual(m->devicePath, devicePath)) return m.get();
  }
  // `library` stays null, so FreeLibrary never removes the record, and its strings and resources
  // can come only from registration.
  auto module = std::make_unique<HINSTANCE__>();
  module->devicePath = devicePath;
  All().standIns.push_back(std::move(module));
  return All().standIns.back().get();
}

// Null `strings` takes a registered table away, and FindString turns to the module's own again. An
// unknown instance is ignored.
void RegisterStringTable(HINSTANCE instance, const PmString* strings, std::size_t count) {
  HINSTANCE__* known = Known(instance);
  if (!known) return;
  known->strings = strings;
  known->stringCount = count;
}

int ModuleReferenceCount(HMODULE module) {
  // IsLoaded comes before the read, so a handle already freed gives 0 instead of touching a
  // destroyed record.
  return module && IsLoaded(module) ? module->references : 0;
}

}  // namespace platform::host
