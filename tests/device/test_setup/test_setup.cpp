// A setup library for the installer driver's tests: each hook appends one
// line to \SetupJournal.txt saying what it was given, whether the plug-in's
// file was on the device and whether its library was loaded at that moment.
// Install_Init cancels when the registry value HKLM\Software\TestSetup\Cancel
// is 1; otherwise it registers the plug-in as a Today item, which
// Install_Exit announces and Uninstall_Init removes and announces, as a real
// setup library does.
#include <string>

#include "platform/files/files.h"
#include "platform/installer/installer.h"
#include "platform/modules/exports.h"
#include "platform/modules/modules.h"
#include "platform/registry/registry.h"
#include "platform/text/utf8.h"
#include "platform/window/window.h"

namespace {

constexpr char16_t kPlugin[] = u"\\Program Files\\Pelmora\\Pelmora.dll";
constexpr char16_t kItemKey[] = u"Software\\Microsoft\\Today\\Items\\Pelmora";

void Journal(const std::string& line) {
  std::string text = line +
                     (GetFileAttributes(kPlugin) != INVALID_FILE_ATTRIBUTES ? " plugin=present"
                                                                            : " plugin=absent") +
                     (GetModuleHandle(kPlugin) ? " loaded\n" : "\n");
  HANDLE file = CreateFile(u"\\SetupJournal.txt", GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  SetFilePointer(file, 0, nullptr, FILE_END);
  DWORD written = 0;
  WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
  CloseHandle(file);
}

std::string Utf8(LPCWSTR text) { return platform::text::ToUtf8(text ? text : u""); }

void Announce() { SendMessage(HWND_BROADCAST, WM_WININICHANGE, 0xF2, 0); }

void Register() {
  HKEY key = nullptr;
  if (RegCreateKeyEx(HKEY_LOCAL_MACHINE, kItemKey, 0, nullptr, 0, 0, nullptr, &key, nullptr) !=
      ERROR_SUCCESS)
    return;
  std::u16string dll = kPlugin;
  RegSetValueEx(key, u"DLL", 0, REG_SZ, reinterpret_cast<const BYTE*>(dll.c_str()),
                static_cast<DWORD>((dll.size() + 1) * sizeof(char16_t)));
  for (auto [name, value] : {std::pair{u"Type", 4u}, {u"Enabled", 1u}}) {
    DWORD v = value;
    RegSetValueEx(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&v), sizeof v);
  }
  RegCloseKey(key);
  // A configuration, as the real library writes one: with the key and the
  // library it is what makes an installation.
  CreateDirectory(u"\\Program Files\\Pelmora", nullptr);
  HANDLE ini = CreateFile(u"\\Program Files\\Pelmora\\Pelmora.ini", GENERIC_WRITE, 0, nullptr,
                          CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (ini != INVALID_HANDLE_VALUE) CloseHandle(ini);
}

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
  if (CancelWanted()) return codeINSTALL_INIT_CANCEL;
  Register();
  return codeINSTALL_INIT_CONTINUE;
}

PM_EXPORT codeINSTALL_EXIT Install_Exit(HWND, LPCWSTR installDir, WORD failedDirs, WORD failedFiles,
                                        WORD failedRegKeys, WORD failedRegValues,
                                        WORD failedShortcuts) {
  Journal("Install_Exit dir=" + Utf8(installDir) + " failed=" + std::to_string(failedDirs) + "," +
          std::to_string(failedFiles) + "," + std::to_string(failedRegKeys) + "," +
          std::to_string(failedRegValues) + "," + std::to_string(failedShortcuts));
  Announce();
  return codeINSTALL_EXIT_DONE;
}

PM_EXPORT codeUNINSTALL_INIT Uninstall_Init(HWND, LPCWSTR installDir) {
  Journal("Uninstall_Init dir=" + Utf8(installDir));
  RegDeleteKey(HKEY_LOCAL_MACHINE, kItemKey);
  Announce();
  return codeUNINSTALL_INIT_CONTINUE;
}

PM_EXPORT codeUNINSTALL_EXIT Uninstall_Exit(HWND) {
  Journal("Uninstall_Exit");
  return codeUNINSTALL_EXIT_DONE;
}
