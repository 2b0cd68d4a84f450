#include "setup/setup_strings.h"

namespace {
HINSTANCE setupInstance = nullptr;
}

const PmString kSetupStrings[] = {
    {kReplaceQuestion, TEXT("There are already settings for Pelmora existing.\r\n")
                           TEXT("Shall the file 'Pelmora.ini' be replaced by the default one?")},
    {kReplaceCaption, TEXT("Replace?")},
    {kNoProgramsFolder, TEXT("There is no default directory 'Program Files' defined.")},
    {kNoProgramsFolderCaption, TEXT("'Program Files'?")},
    {kStorageCardWarning, TEXT("Today plugins should not be installed on storage cards.\n")
                              TEXT("Press 'Cancel' and start the installation again.")},
    {kCautionCaption, TEXT("Caution")},
    {kDirectoryMissing, TEXT("Directory doesn't exist: \"%s\"")},
    {kAccessDenied, TEXT("Access denied: \"%s\"")},
    {kFileErrorCaption, TEXT("File error")},
    {kRegistryErrorCaption, TEXT("Registry error")},
    {kDeleteUserFilesQuestion,
     TEXT("The installation directory contains user-defined files. Do you want to delete them?")},
    {kFilesLeftBehind,
     TEXT("Not all files in the installation directory could be removed, please delete the ")
         TEXT("remaining files manually.")},
};
const std::size_t kSetupStringCount = sizeof(kSetupStrings) / sizeof(kSetupStrings[0]);

void SetSetupInstance(HINSTANCE instance) { setupInstance = instance; }
HINSTANCE SetupInstance() { return setupInstance; }

LPCWSTR SetupString(UINT id) {
  // With a zero-sized buffer the loader hands out the resource text itself.
  LPCWSTR text = nullptr;
  if (LoadString(setupInstance, id, reinterpret_cast<LPWSTR>(&text), 0) == 0 || text == nullptr) {
    return TEXT("");
  }
  return text;
}
