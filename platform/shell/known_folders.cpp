/*
 * Turns a folder number into a fixed device path and checks that the folder is there before
 * handing the path out. SHGetSpecialFolderPath looks the number up, makes missing levels if asked,
 * and copies the path last, so a failed lookup or creation leaves the caller's buffer empty.
 */
#include <string>

#include "platform/base/error.h"
#include "platform/files/files.h"
#include "platform/shell/shell.h"
#include "platform/text/text.h"

namespace {

const WCHAR* SpecialFolder(int csidl) {
  switch (csidl) {
    case CSIDL_PROGRAMS:
      return u"\\Windows\\Start Menu\\Programs";
    case CSIDL_PERSONAL:
      return u"\\My Documents";
    case CSIDL_STARTUP:
      return u"\\Windows\\StartUp";
    case CSIDL_STARTMENU:
      return u"\\Windows\\Start Menu";
    case CSIDL_WINDOWS:
      return u"\\Windows";
    case CSIDL_PROGRAM_FILES:
      return u"\\Program Files";
    default:
      return nullptr;
  }
}

bool IsDirectory(const std::u16string& path) {
  const DWORD attributes = GetFileAttributes(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Makes every missing folder along the path.
bool CreateFolders(const std::u16string& path) {
  // Starting at 1 keeps the leading backslash from giving an empty prefix; the last round takes
  // the whole path. \Windows\StartUp tries \Windows, then \Windows\StartUp: parents come first
  // because CreateDirectory makes one level only.
  for (std::size_t i = 1; i <= path.size(); ++i) {
    if (i != path.size() && path[i] != u'\\') continue;
    const std::u16string prefix = path.substr(0, i);
    if (!IsDirectory(prefix) && !CreateDirectory(prefix.c_str(), nullptr)) return false;
  }
  return true;
}

}  // namespace

BOOL SHGetSpecialFolderPath(HWND /*owner*/, LPWSTR path, int csidl, BOOL create) {
  if (path == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  path[0] = 0;
  const WCHAR* folder = SpecialFolder(csidl);
  if (folder == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  const std::u16string device(folder);
  if (!IsDirectory(device) && !(create && CreateFolders(device))) {
    SetLastError(ERROR_PATH_NOT_FOUND);
    return FALSE;
  }
  lstrcpyn(path, folder, static_cast<int>(MAX_PATH));
  return TRUE;
}
