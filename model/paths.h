// Device path arithmetic on fixed 260-character buffers (259 and a
// terminator): longer results are cut, never overrun.
#pragma once

#include "platform/base/types.h"

inline constexpr int kPathCapacity = static_cast<int>(MAX_PATH);

inline bool IsPathSeparator(WCHAR c) { return c == TEXT('\\') || c == TEXT('/'); }

// `folder` joined with `relative`: a leading separator of the relative name
// is dropped and each leading "..\" (or "../") climbs one folder. Answers the
// length of `out`, which holds kPathCapacity characters.
int CombinePath(const WCHAR* folder, const WCHAR* relative, WCHAR* out);

// Folder of the loaded module's file (up to its last separator) combined with
// `fileName`. Answers 0 when the module's file name is not known.
int ModuleFilePath(HINSTANCE module, const WCHAR* fileName, WCHAR* out);
