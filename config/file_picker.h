// "Open file...": the program's own picker of one file, a folder at a time,
// with the folder's subfolders and the files that pass one filter.
#pragma once

#include "platform/base/types.h"

struct FileRequest {
  HWND owner = nullptr;          // of the modal dialog
  HINSTANCE instance = nullptr;  // holds template 112
  // "*." and an extension in lower case, or "*.*".
  const WCHAR* filter = nullptr;
  // MAX_PATH characters, the caller's last-path buffer. In: a path whose
  // folder is where the picker starts. Out: the chosen file's full path, or
  // after Cancel the folder last shown.
  WCHAR* file = nullptr;
};

// True when a file was chosen.
bool ChooseFile(FileRequest& request);

// Whether a file of that name passes the filter: "*.*" passes everything;
// otherwise the name's extension (the part behind its last '.', the whole
// name when it has none), in lower case, begins with the filter's.
bool PassesFilter(const WCHAR* name, const WCHAR* filter);
// Cuts `path` just behind its last separator, unless it is at most one
// character long or ends in a separator already.
void ReduceToFolder(WCHAR* path);
// "..": the folder above `folder` (which ends in a separator); false at the
// root.
bool LeaveFolder(WCHAR* folder);
// `folder` + `name` + "\"; false, with `folder` unchanged, when that would
// not fit MAX_PATH characters.
bool EnterFolder(WCHAR* folder, const WCHAR* name);
