// The installer hooks' texts (all English), looked up through the setup
// library's own instance.
#pragma once

#include <cstddef>

#include "platform/base/types.h"
#include "platform/modules/exports.h"

enum SetupStringId : UINT {
  kReplaceQuestion = 101,
  kReplaceCaption = 102,
  kNoProgramsFolder = 103,
  kNoProgramsFolderCaption = 104,
  kStorageCardWarning = 105,
  kCautionCaption = 106,
  kDirectoryMissing = 107,
  kAccessDenied = 108,
  kFileErrorCaption = 109,
  kRegistryErrorCaption = 110,
  kDeleteUserFilesQuestion = 111,
  kFilesLeftBehind = 112,
};

extern const PmString kSetupStrings[];
extern const std::size_t kSetupStringCount;

// The library's instance, kept by its entry point on attach.
void SetSetupInstance(HINSTANCE instance);
HINSTANCE SetupInstance();

// The read-only text of a string of the table (never null: "" when missing).
LPCWSTR SetupString(UINT id);
