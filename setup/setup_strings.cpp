#include "setup/setup_strings.h"

namespace {
HINSTANCE setupInstance = nullptr;
}

const PmString kSetupStrings[] = {
    {kReplaceQuestion,
     u"There are already settings for Pelmora existing.\r\n"
     u"Shall the file 'Pelmora.ini' be replaced by the default one?"},
    {kReplaceCaption, u"Replace?"},
    {kNoProgramsFolder, u"There is no default directory 'Program Files' defined."},
    {kNoProgramsFolderCaption, u"'Program Files'?"},
    {kStorageCardWarning,
     u"Today plugins should not be installed on storage cards.\n"
     u"Press 'Cancel' and start the installation again."},
    {kCautionCaption, u"Caution"},
    {kDirectoryMissing, u"Directory doesn't exist: \"%s\""},
    {kAccessDenied, u"Access denied: \"%s\""},
    {kFileErrorCaption, u"File error"},
    {kRegistryErrorCaption, u"Registry error"},
    {kDeleteUserFilesQuestion,
     u"The installation directory contains user-defined files. Do you want to delete them?"},
    {kFilesLeftBehind,
     u"Not all files in the installation directory could be removed, please delete the "
     u"remaining files manually."},
};
const std::size_t kSetupStringCount = sizeof(kSetupStrings) / sizeof(kSetupStrings[0]);

void SetSetupInstance(HINSTANCE instance) { setupInstance = instance; }
HINSTANCE SetupInstance() { return setupInstance; }

LPCWSTR SetupString(UINT id) {
  // With a zero-sized buffer the loader hands out the resource text itself.
  LPCWSTR text = nullptr;
  if (LoadString(setupInstance, id, reinterpret_cast<LPWSTR>(&text), 0) == 0 || text == nullptr) {
    return u"";
  }
  return text;
}
