// The setup library's entry point and the four hooks the cabinet installer
// calls around copying and removing Pelmora's files.
#include "model/paths.h"
#include "platform/clock/clock.h"
#include "platform/files/files.h"
#include "platform/installer/installer.h"
#include "platform/modules/exports.h"
#include "platform/registry/registry.h"
#include "platform/text/text.h"
#include "platform/today/today.h"
#include "platform/ui/messagebox.h"
#include "platform/window/window.h"
#include "setup/directory_tree.h"
#include "setup/pm_ini_writer.h"
#include "setup/setup_strings.h"

namespace {

constexpr const WCHAR* kItemKey = TEXT("Software\\Microsoft\\Today\\Items\\Pelmora");

// Filled by Uninstall_Init: Uninstall_Exit is told no folder.
WCHAR savedInstallDir[kPathCapacity] = {};

// What Install_Init made in this run: a failed installation takes back only
// that, so a failed update leaves the working installation and the user's
// own Pelmora.ini as they were.
bool createdItemKey = false;
bool wroteDefaultFile = false;

bool StartsWith(LPCWSTR text, LPCWSTR prefix, std::size_t length) {
  return wcsncmp(text, prefix, length) == 0;
}

// The Today screen reloads its items when it sees this.
void BroadcastTodayRefresh() {
  SendMessage(HWND_BROADCAST, WM_WININICHANGE, INI_TODAYITEMS_CHANGED, 0);
}

void ShowRegistryError(HWND parent, LONG code) {
  WCHAR text[kPathCapacity + 16];
  wnsprintf(text, static_cast<int>(sizeof(text) / sizeof(text[0])), TEXT("%d: %s"),
            static_cast<int>(code), kItemKey);
  MessageBox(parent, text, SetupString(kRegistryErrorCaption), MB_OK | MB_ICONERROR);
}

void ShowFileError(HWND parent, LPCWSTR installDir, DWORD code) {
  WCHAR text[kPathCapacity + 64];
  const int capacity = static_cast<int>(sizeof(text) / sizeof(text[0]));
  if (code == ERROR_PATH_NOT_FOUND) {
    wnsprintf(text, capacity, SetupString(kDirectoryMissing), installDir);
  } else if (code == ERROR_ACCESS_DENIED) {
    wnsprintf(text, capacity, SetupString(kAccessDenied), installDir);
  } else {
    wnsprintf(text, capacity, TEXT("%d: \"%s\""), static_cast<int>(code), installDir);
  }
  MessageBox(parent, text, SetupString(kFileErrorCaption), MB_OK | MB_ICONERROR);
}

void SetDword(HKEY key, LPCWSTR name, DWORD value) {
  RegSetValueEx(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof(value));
}

}  // namespace

PM_EXPORT BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) SetSetupInstance(instance);
  return TRUE;
}

PM_EXPORT codeINSTALL_INIT Install_Init(HWND parent, BOOL /*firstCall*/, BOOL previouslyInstalled,
                                        LPCWSTR installDir) {
  createdItemKey = false;
  wroteDefaultFile = false;
  if (previouslyInstalled) return codeINSTALL_INIT_CONTINUE;
  if (installDir == nullptr) installDir = TEXT("");

  // Case matters here: only the device's own spelling of the card folders.
  if (StartsWith(installDir, TEXT("\\Storage Card"), 13) ||
      StartsWith(installDir, TEXT("\\Speicherkarte"), 14)) {
    if (MessageBox(parent, SetupString(kStorageCardWarning), SetupString(kCautionCaption),
                   MB_OKCANCEL | MB_ICONINFORMATION) == IDCANCEL) {
      return codeINSTALL_INIT_CANCEL;
    }
  }
  CreateDirectory(installDir, nullptr);

  PMIniWriter writer;
  if (!writer.WriteDefaultFile(installDir, parent)) {
    ShowFileError(parent, installDir, GetLastError());
    return codeINSTALL_INIT_CANCEL;
  }
  wroteDefaultFile = writer.Wrote();

  HKEY key = nullptr;
  DWORD disposition = 0;
  LONG result =
      RegCreateKeyEx(HKEY_LOCAL_MACHINE, kItemKey, 0, nullptr, 0, 0, nullptr, &key, &disposition);
  if (result != ERROR_SUCCESS) {
    ShowRegistryError(parent, result);
    return codeINSTALL_INIT_CANCEL;
  }
  createdItemKey = disposition == REG_CREATED_NEW_KEY;
  // The library is named where the installer will put it, after this hook.
  WCHAR dll[kPathCapacity];
  CombinePath(installDir, TEXT("Pelmora.dll"), dll);
  RegSetValueEx(key, TEXT("DLL"), 0, REG_SZ, reinterpret_cast<const BYTE*>(dll),
                static_cast<DWORD>((lstrlen(dll) + 1) * sizeof(WCHAR)));
  SetDword(key, TEXT("Type"), 4);
  SetDword(key, TEXT("Options"), 0);
  SetDword(key, TEXT("Flags"), 0);
  SetDword(key, TEXT("Enabled"), 1);
  SetDword(key, TEXT("Selectability"), 2);
  RegCloseKey(key);
  return codeINSTALL_INIT_CONTINUE;
}

PM_EXPORT codeINSTALL_EXIT Install_Exit(HWND /*parent*/, LPCWSTR installDir, WORD failedDirs,
                                        WORD failedFiles, WORD failedRegKeys, WORD failedRegValues,
                                        WORD failedShortcuts) {
  if (failedDirs || failedFiles || failedRegKeys || failedRegValues || failedShortcuts) {
    // Take back what Install_Init made in this run, and nothing else; the
    // folder goes only if it is empty.
    if (createdItemKey) RegDeleteKey(HKEY_LOCAL_MACHINE, kItemKey);
    if (installDir != nullptr) {
      if (wroteDefaultFile) {
        WCHAR ini[kPathCapacity];
        CombinePath(installDir, TEXT("Pelmora.ini"), ini);
        DeleteFile(ini);
      }
      RemoveDirectory(installDir);
    }
  } else {
    BroadcastTodayRefresh();
  }
  createdItemKey = false;
  wroteDefaultFile = false;
  return codeINSTALL_EXIT_DONE;
}

PM_EXPORT codeUNINSTALL_INIT Uninstall_Init(HWND parent, LPCWSTR installDir) {
  lstrcpyn(savedInstallDir, installDir ? installDir : TEXT(""), kPathCapacity);
  LONG result = RegDeleteKey(HKEY_LOCAL_MACHINE, kItemKey);
  if (result == ERROR_SUCCESS) {
    BroadcastTodayRefresh();
    // Gives the Today screen time to let go of the library before it is removed.
    Sleep(1000);
  } else if (result != ERROR_INVALID_HANDLE) {
    ShowRegistryError(parent, result);
  }
  return codeUNINSTALL_INIT_CONTINUE;
}

PM_EXPORT codeUNINSTALL_EXIT Uninstall_Exit(HWND parent) {
  if (RemoveDirectory(savedInstallDir) || GetLastError() == ERROR_PATH_NOT_FOUND) {
    return codeUNINSTALL_EXIT_DONE;
  }
  if (MessageBox(parent, SetupString(kDeleteUserFilesQuestion), TEXT("Pelmora"),
                 MB_YESNO | MB_ICONQUESTION) == IDNO) {
    return codeUNINSTALL_EXIT_DONE;
  }
  if (!DeleteDirectoryTree(savedInstallDir)) {
    MessageBox(parent, SetupString(kFilesLeftBehind), TEXT("Pelmora"), MB_OK | MB_ICONINFORMATION);
  }
  return codeUNINSTALL_EXIT_DONE;
}
