#include "config/writers/relative_path.h"

#include "model/paths.h"
#include "model/values.h"
#include "platform/text/text.h"

namespace {

// Appends `text` to `out` (holding `length` characters); false when it does
// not fit into kPathCapacity characters with the terminator.
bool Append(WCHAR* out, int& length, const WCHAR* text) {
  const int more = TextLength(text);
  if (length + more > kPathCapacity - 1) return false;
  CopyString(text, out + length, kPathCapacity - length);
  length += more;
  return true;
}

// The relative form by the folder walk; false when it does not fit.
bool Relative(const WCHAR* base, const WCHAR* path, WCHAR* out) {
  int shared = -1;  // just behind the last separator both have
  for (int i = 0; base[i] != 0 && base[i] == path[i]; ++i) {
    if (IsPathSeparator(base[i])) shared = i + 1;
  }
  // Without even a shared root the climb would end above the root.
  if (shared < 0) return false;
  int length = 0;
  out[0] = 0;
  for (int i = shared; base[i] != 0; ++i) {
    if (IsPathSeparator(base[i]) && !Append(out, length, TEXT("..\\"))) return false;
  }
  return Append(out, length, path + shared) && length > 0;
}

}  // namespace

int MakeRelativePath(const WCHAR* folder, const WCHAR* path, WCHAR* out) {
  WCHAR base[kPathCapacity];
  int baseLength = CopyString(folder, base, kPathCapacity);
  if (baseLength > 0 && !IsPathSeparator(base[baseLength - 1])) {
    if (baseLength < kPathCapacity - 1) {
      base[baseLength++] = TEXT('\\');
      base[baseLength] = 0;
    } else {
      baseLength = 0;  // no room for the separator: the path stays as it is
    }
  }
  WCHAR relative[kPathCapacity];
  if (baseLength > 0 && TextLength(path) > 0 && Relative(base, path, relative)) {
    WCHAR back[kPathCapacity];
    CombinePath(base, relative, back);
    if (lstrcmp(back, path) == 0) return CopyString(relative, out, kPathCapacity);
  }
  return CopyString(path, out, kPathCapacity);
}
