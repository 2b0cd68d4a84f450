// The registry's file in the device root: readable, editable UTF-8 text.
//
//   # comment lines start with '#'; blank lines are ignored
//   [HKEY_LOCAL_MACHINE\Software\Microsoft\Today\Items\"Messaging"]
//   "DLL"=sz:\Windows\msgtoday.dll
//   "Enabled"=dword:00000000
//   "Blob"=hex(3):01,ff,20
//   @=sz:the key's default value
//
// Every key has a header line with its full path, parents before children,
// in creation order (so keys without values survive too). The values of a
// key follow its header, in creation order. A name or string value is taken
// as written, except that '%' followed by four hexadecimal digits stands for
// that UTF-16 unit: control characters, '%', and '"' inside value names are
// written that way. `sz:` holds a terminated REG_SZ whose terminator is the
// only zero; `dword:` a 4-byte REG_DWORD in hexadecimal; every other value is
// `hex(TYPE):` followed by its bytes.
#pragma once

#include <filesystem>
#include <string>

#include "platform/registry/registry_tree.h"

namespace platform::registry {

std::string WriteRegistryText(const Tree& tree);

// Reads what WriteRegistryText wrote (or a person edited). A line that
// cannot be read is skipped and named in `problems` (one line each); the
// rest still loads.
Tree ReadRegistryText(std::string_view text, std::string* problems);

// Temporary file beside the target, written, flushed and renamed over the
// target; on any failure the target is untouched and false is returned.
bool SaveFileAtomically(const std::filesystem::path& target, const std::string& contents);

}  // namespace platform::registry
