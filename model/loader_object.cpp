/*
 * Tests the leading separator before the folder, so an absolute name resolves even when no file is
 * being read.
 */
#include "model/loader_object.h"

#include "model/paths.h"
#include "model/values.h"

int LoaderObject::ResolvePath(const WCHAR* name, WCHAR* out) const {
  if (name == nullptr) return 0;
  if (IsPathSeparator(name[0])) return CopyString(name, out, kPathCapacity);
  if (baseFolder == nullptr) return 0;
  return CombinePath(baseFolder, name, out);
}
