// What the loader keeps per instance, shared by the files of the modules
// area. Not for product code.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "platform/base/types.h"
#include "platform/modules/exports.h"
#include "platform/modules/resource_file.h"

struct HINSTANCE__ {
  void* library = nullptr;  // null for the main program and stand-in instances
  std::u16string devicePath;
  dev_t device = 0;
  ino_t inode = 0;
  int references = 0;
  const PmString* strings = nullptr;  // registered by the host; wins over the module's own
  std::size_t stringCount = 0;

  // Resources: registered by the host, else the module's exported ones;
  // listed on first use.
  const BYTE* resourceBytes = nullptr;
  std::size_t resourceSize = 0;
  bool resourcesRegistered = false;
  bool resourcesListed = false;
  DWORD resourceError = 0;
  std::vector<platform::modules::ResourceEntry> resources;
};

namespace platform::modules {

// Any instance this process knows (main program, loaded, stand-in), null
// naming the main program; nullptr for an unknown handle.
HINSTANCE__* KnownInstance(HMODULE module);
// A symbol that lives in the module's own file (not in a library it uses).
void* OwnSymbol(const HINSTANCE__& module, const char* name);

}  // namespace platform::modules
