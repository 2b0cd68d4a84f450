#include "model/paths.h"

#include "model/values.h"
#include "platform/modules/modules.h"

int CombinePath(const WCHAR* folder, const WCHAR* relative, WCHAR* out) {
  constexpr int kMaxLength = kPathCapacity - 1;
  int length = CopyString(folder, out, kPathCapacity);
  // A folder that already fills the buffer gets no separator: there is no
  // room for one, nor for anything after it.
  if (length > 0 && !IsPathSeparator(out[length - 1]) && length < kMaxLength) {
    out[length++] = TEXT('\\');
    out[length] = 0;
  }
  if (relative == nullptr) return length;
  if (IsPathSeparator(*relative)) ++relative;
  while (length > 0 && relative[0] == TEXT('.') && relative[1] == TEXT('.') &&
         IsPathSeparator(relative[2])) {
    relative += 3;
    --length;  // the separator that ends the folder
    while (length > 0 && !IsPathSeparator(out[length - 1])) --length;
    out[length] = 0;
  }
  return length + CopyString(relative, out + length, kPathCapacity - length);
}

int ModuleFilePath(HINSTANCE module, const WCHAR* fileName, WCHAR* out) {
  WCHAR folder[kPathCapacity];
  const DWORD length = GetModuleFileName(module, folder, kPathCapacity);
  if (length == 0) {
    out[0] = 0;
    return 0;
  }
  int cut = static_cast<int>(length);
  while (cut > 0 && !IsPathSeparator(folder[cut - 1])) --cut;
  folder[cut] = 0;
  return CombinePath(folder, fileName, out);
}
