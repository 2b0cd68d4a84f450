// Names written relative to the configuration program's folder, as a
// SelectionIcon that the file named relatively is written back.
#pragma once

#include "platform/base/types.h"

// `path` relative to `folder` (with or without its trailing separator): one
// "..\" for every folder to climb from `folder` to the last folder the two
// share, then the rest of `path`. Answers the length of `out`, which holds
// kPathCapacity characters.
//
// The result always leads back: CombinePath (folder, out) gives `path`
// again. Where the relative form would not (nothing shared, not even the
// root; a result too long for the buffer; separators that the join folds
// away), `out` is `path` unchanged.
int MakeRelativePath(const WCHAR* folder, const WCHAR* path, WCHAR* out);
