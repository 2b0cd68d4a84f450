// A setup library for the installer driver's tests: each hook appends one
// line to \SetupJournal.txt saying what it was given and whether the
// plug-in's file was on the device at that moment. Install_Init cancels
// when the registry value HKLM\Software\TestSetup\Cancel is 1.
#include <string>

#include "platform/files/files.h"
#include "platform/installer/installer.h"
#include "platform/modules/exports.h"
#include "platform/registry/registry.h"
#include "platform/text/utf8.h"

namespace {

bool PluginPresent() {
  return GetFileAttributes(u"\\Program Files\\Pelmora\\Pelmora.dll") != INVALID_FILE_ATTRIBUTES;
}

void Journal(const std::string& line) {
  std::string text = line + (PluginPresent() ? " plugin=present\n" : " plugin=absent\n");
  HANDLE file = CreateFile(u"\\SetupJournal.txt", GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  SetFilePointer(file, 0, nullptr, FILE_END);
  DWORD written = 0;
  WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
  CloseHandle(file);
}

std::string Utf8(LPCWSTR text) { return platform::text::ToUtf8(text ? text : u""); }

bool CancelWanted() {
  HKEY key = nullptr;
  DWORD value = 0, size = sizeof value;
  if (RegOpenKeyEx(HKEY_LOCAL_MACHINE, u"Software\\TestSetup", 0, 0, &key) != ERROR_SUCCESS)
    return false;
  RegQueryValueEx(key, u"Cancel", nullptr, nullptr, reinterpret_cast<BYTE*>(&value), &size);
  RegCloseKey(key);
  return value == 1;
}

}  // namespace

PM_EXPORT codeINSTALL_INIT Install_Init(HWND, BOOL firstCall, BOOL previouslyInstalled,
                                        LPCWSTR installDir) {
  Journal("Install_Init first=" + std::to_string(firstCall) +
          " previous=" + std::to_string(previouslyInstalled) + " dir=" + Utf8(installDir));
  return CancelWanted() ? codeINSTALL_INIT_CANCEL : codeINSTALL_INIT_CONTINUE;
}

PM_EXPORT codeINSTALL_EXIT Install_Exit(HWND, LPCWSTR installDir, WORD failedDirs, WORD failedFiles,
                                        WORD failedRegKeys, WORD failedRegValues,
                                        WORD failedShortcuts) {
  Journal("Install_Exit dir=" + Utf8(installDir) + " failed=" + std::to_string(failedDirs) + "," +
          std::to_string(failedFiles) + "," + std::to_string(failedRegKeys) + "," +
          std::to_string(failedRegValues) + "," + std::to_string(failedShortcuts));
  return codeINSTALL_EXIT_DONE;
}

PM_EXPORT codeUNINSTALL_INIT Uninstall_Init(HWND, LPCWSTR installDir) {
  Journal("Uninstall_Init dir=" + Utf8(installDir));
  return codeUNINSTALL_INIT_CONTINUE;
}

PM_EXPORT codeUNINSTALL_EXIT Uninstall_Exit(HWND) {
  Journal("Uninstall_Exit");
  return codeUNINSTALL_EXIT_DONE;
}
