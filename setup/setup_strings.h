// The installer hooks' texts (all English), looked up through the setup
// library's own instance.
#pragma once

#include "platform/base/types.h"
#include "setup/setup_string_ids.h"

enum SetupStringId : UINT {
  kReplaceQuestion = IDS_REPLACE_QUESTION,
  kReplaceCaption = IDS_REPLACE_CAPTION,
  kNoProgramsFolder = IDS_NO_PROGRAMS_FOLDER,
  kNoProgramsFolderCaption = IDS_NO_PROGRAMS_FOLDER_CAPTION,
  kStorageCardWarning = IDS_STORAGE_CARD_WARNING,
  kCautionCaption = IDS_CAUTION_CAPTION,
  kDirectoryMissing = IDS_DIRECTORY_MISSING,
  kAccessDenied = IDS_ACCESS_DENIED,
  kFileErrorCaption = IDS_FILE_ERROR_CAPTION,
  kRegistryErrorCaption = IDS_REGISTRY_ERROR_CAPTION,
  kDeleteUserFilesQuestion = IDS_DELETE_USER_FILES_QUESTION,
  kFilesLeftBehind = IDS_FILES_LEFT_BEHIND,
};

// The library's instance, kept by its entry point on attach.
void SetSetupInstance(HINSTANCE instance);
HINSTANCE SetupInstance();

// The read-only text of a string of the table (never null: "" when missing).
LPCWSTR SetupString(UINT id);
